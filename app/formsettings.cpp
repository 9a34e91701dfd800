// The settings reader: the eight controls and the game area's size as plain values, read once per tick.
#include "app/form1.h"

#include <QCheckBox>
#include <QSlider>

#include "ui/spinedit.h"

namespace marvoke {

SettingValues TForm1::settingvalues() const
{
    SettingValues v;
    v.spinEdit1 = SpinEdit1->Value();
    v.spinEdit2 = SpinEdit2->Value();
    v.spinEdit3 = SpinEdit3->Value();
    v.trackBar1 = TrackBar1->value();
    v.trackBar2 = TrackBar2->value();
    v.checkBox1 = CheckBox1->isChecked();
    v.checkBox2 = CheckBox2->isChecked();
    v.radioGroup1 = RadioGroup1->ItemIndex();
    v.width = PaintBox1->width();
    v.height = PaintBox1->height();
    return v;
}

}  // namespace marvoke
