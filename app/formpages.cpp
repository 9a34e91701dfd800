// TForm1's two pages: every control made and placed from the layout table, named, and the help text.
#include "app/form1.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "app/layout.h"
#include "app/replaysection.h"
#include "ui/replaybox.h"
#include "input/playerinput.h"
#include "render/pictures.h"
#include "ui/gauge.h"
#include "ui/mediaplayer.h"
#include "ui/opendialog.h"
#include "ui/replaybox.h"
#include "ui/spinedit.h"

namespace marvoke {

namespace {

// The English text a control was made with, kept so that fitTexts() can tell how much wider its translation is.
constexpr const char* sourceProperty = "marvoke_source";

// Remembers the English source on the widget before translating it, because extraWidth() later
// measures the shown text against that property. A control that fitTexts() handles must get its
// text through here: without the property the source reads as an empty string, and the whole text
// would count as extra width. Where there is no translation, tr() gives the source back, so a text
// such as "0" passes through unchanged.
QString translated(QWidget* w, const char* source)
{
    w->setProperty(sourceProperty, QString::fromUtf8(source));
    return TForm1::tr(source);
}

// The text goes through translated(), so the finished label can be measured by fitTexts(). The
// label is placed by its top left corner only and takes its size from its text.
QLabel* label(QWidget* parent, const char* source, QPoint place, bool bold = false)
{
    auto* l = new QLabel(parent);
    l->setText(translated(l, source));
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    l->move(place);
    // This comes after the text and the bold font are set, since both change the size the label
    // needs. The size is then fixed: the label is in no layout, so a later setText() does not
    // widen it.
    l->adjustSize();
    return l;
}

// The lookup's result is dereferenced without a test, so the name must be one that findsetting()
// knows. The page builder passes the same names as it uses in the layout table.
const SettingInfo& setting(std::string_view control)
{
    return *findsetting(control);
}

QSlider* trackBar(QWidget* parent, QRect place, const SettingInfo& range)
{
    auto* t = new QSlider(Qt::Horizontal, parent);
    t->setGeometry(place);
    // The range has to come before the value: a QSlider holds its value within the range in force,
    // which is 0 to 99 until this call.
    t->setRange(range.low, range.high);
    t->setValue(range.initial);
    t->setTickPosition(QSlider::TicksBelow);
    t->setTickInterval(1);
    t->setPageStep(2);
    return t;
}

TSpinEdit* spinEdit(QWidget* parent, QRect place, const SettingInfo& range)
{
    auto* s = new TSpinEdit(parent);
    s->setGeometry(place);
    s->setRange(range.low, range.high);
    s->setValue(range.initial);
    return s;
}

// The scale is 0 to 100, while aggiornabarre() hands over half of a ship's charge: a charge of 150
// shows as 75, and 200 fills the bar. QProgressBar ignores a value outside its range and keeps the
// previous one.
QProgressBar* progressBar(QWidget* parent, QRect place)
{
    auto* p = new QProgressBar(parent);
    p->setGeometry(place);
    p->setRange(0, 100);
    p->setValue(0);
    p->setTextVisible(false);
    return p;
}

// The colour passed in is only the starting one. At each report that it shows, aggiornabarre()
// sets the colour again from the ship's energy, with red below 20.
TGauge* gauge(QWidget* parent, QRect place, const QColor& color)
{
    auto* g = new TGauge(parent);
    g->setGeometry(place);
    g->setForeColor(color);
    g->setProgress(0);
    return g;
}

}  // namespace

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent)
{
    // Tells Qt that the paint handler covers every pixel, so the background is not erased first.
    // Whatever is connected to paint() must therefore fill the whole area to be repainted, as
    // PaintBox1Paint() does with either the picture or black.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A click on the game area must not take the keyboard focus away from the control that has it.
    setFocusPolicy(Qt::NoFocus);
}

// The drawing is left to the slot connected to paint(). That slot has to run directly, within this
// call, because a QPainter may be opened on a widget only during its paint event; a queued
// connection would come too late.
void TPaintBox::paintEvent(QPaintEvent* /*event*/)
{
    emit paint();
}

// Builds a titled box with one radio button for each item and lets a QButtonGroup keep them
// exclusive. The items' positions in the list serve as the ids by which the other methods find the
// buttons.
TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QWidget(parent), group_(new QButtonGroup(this))
{
    auto* box = new QGroupBox(caption, this);
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(8, 2, 8, 2);
    layout->setSpacing(0);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], box);
        // The buttons are children of the box and would inherit its bold caption font, so each
        // gets a copy with the bold taken off.
        QFont plain = box->font();
        plain.setBold(false);
        b->setFont(plain);
        // The id is the item's index from 0. ItemIndex(), setItemIndex() and button() all depend
        // on this; without an explicit id the group would hand out negative ones.
        group_->addButton(b, i);
        layout->addWidget(b);
    }
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(box);
    // A change of choice toggles two buttons, the old one off and the new one on. Passing on only
    // the one that was checked gives a single clicked() for each change. It is also emitted when
    // setItemIndex() changes the choice, not just for the mouse or keyboard.
    connect(group_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) {
            emit clicked();
        }
    });
}

// Gives -1 as long as no button is checked, which is the state after construction until
// setItemIndex() or the user picks one.
int TRadioGroup::ItemIndex() const
{
    return group_->checkedId();
}

// An index without a button leaves the choice as it is. Choosing the item that is already checked
// toggles nothing, so clicked() is not emitted then.
void TRadioGroup::setItemIndex(int index)
{
    if (QAbstractButton* b = group_->button(index)) {
        b->setChecked(true);
    }
}

// Gives a null pointer for an index outside the list, so the caller has to test it unless the
// index is known to exist.
QRadioButton* TRadioGroup::button(int index) const
{
    return qobject_cast<QRadioButton*>(group_->button(index));
}

// Runs after the game and settings pages are built: the list copies the member pointers as they
// stand, and the loop dereferences each one. A new control on those pages needs its own entry
// here, while buildReplaysPage() names its widgets itself.
void TForm1::nameControls()
{
    const std::initializer_list<std::pair<QObject*, const char*>> names = {
        {PaintBox1, "PaintBox1"}, {Panel1, "Panel1"}, {ProgressBar3, "ProgressBar3"}, {Gauge1, "Gauge1"},
        {BitBtn1, "BitBtn1"}, {Gauge2, "Gauge2"}, {ProgressBar4, "ProgressBar4"}, {Label1, "Label1"},
        {Label5, "Label5"}, {Label2, "Label2"}, {Label6, "Label6"}, {CheckBox2, "CheckBox2"},
        {Label4, "Label4"}, {Label7, "Label7"}, {Label3, "Label3"}, {Label8, "Label8"},
        {GroupBox1, "GroupBox1"}, {RadioGroup1, "RadioGroup1"}, {Label10, "Label10"}, {TrackBar1, "TrackBar1"},
        {Label12, "Label12"}, {Label11, "Label11"}, {Label13, "Label13"}, {SpinEdit1, "SpinEdit1"},
        {Label17, "Label17"}, {SpinEdit2, "SpinEdit2"}, {Label22, "Label22"}, {SpinEdit3, "SpinEdit3"},
        {CheckBox1, "CheckBox1"}, {Label14, "Label14"}, {TrackBar2, "TrackBar2"}, {Label15, "Label15"},
        {Label16, "Label16"}, {GroupBox2, "GroupBox2"}, {Label19, "Label19"}, {Label18, "Label18"},
        {Label20, "Label20"}, {Label21, "Label21"}, {GroupBox3, "GroupBox3"}, {BitBtn2, "BitBtn2"},
        {MediaPlayer1, "MediaPlayer1"}, {OpenDialog1, "OpenDialog1"}, {GroupBox4, "GroupBox4"},
        {Image1, "Image1"}, {Label9, "Label9"}, {Label23, "Label23"}, {Memo1, "Memo1"},
    };
    for (const auto& [object, name] : names) {
        object->setObjectName(name);
    }
}

void TForm1::buildGamePage()
{
    // This variable has the same name as the namespace of the layout table. Before "::" the
    // compiler looks only for namespaces and types, so layout::gameWidth and layout::at() still
    // reach the table.
    auto* layout = new QVBoxLayout(TabSheet1);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    PaintBox1 = new TPaintBox(TabSheet1);
    // The size is fixed because settingvalues() reads the game area's width and height from this
    // widget. Letting it stretch with the window would change the values the game is given.
    PaintBox1->setFixedSize(layout::gameWidth, layout::gameHeight);
    connect(PaintBox1, &TPaintBox::paint, this, &TForm1::PaintBox1Paint);
    layout->addWidget(PaintBox1, 0, Qt::AlignHCenter | Qt::AlignTop);

    Panel1 = new QFrame(TabSheet1);
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setFrameShadow(QFrame::Raised);
    // 54 high at the least; the page is a few pixels taller than game area and panel, and the panel takes
    // them at its bottom edge, so nothing lies below it and nothing above it moves.
    Panel1->setMinimumHeight(layout::panelHeight);
    layout->addWidget(Panel1, 1);

    // Controls with a size in the table take rect(), while most labels take topLeft(), because
    // their entries have width and height 0 and rect() would give them no area.
    ProgressBar3 = progressBar(Panel1, layout::at("ProgressBar3").rect());
    Gauge1 = gauge(Panel1, layout::at("Gauge1").rect(), QColor(0, 0, 255));
    BitBtn1 = new QPushButton(Panel1);
    // The button is made without a text first, since translated() needs the widget to store the
    // source on. The same goes for CheckBox2; both are widened by fitTexts().
    BitBtn1->setText(translated(BitBtn1, startNewCaption));
    BitBtn1->setGeometry(layout::at("BitBtn1").rect());
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    Gauge2 = gauge(Panel1, layout::at("Gauge2").rect(), QColor(0, 255, 255));
    ProgressBar4 = progressBar(Panel1, layout::at("ProgressBar4").rect());
    // QT_TR_NOOP only marks the literal so that the translation tools collect it. The translating
    // itself happens in translated(), which sees just a variable that those tools cannot read.
    Label1 = label(Panel1, QT_TR_NOOP("Super Shots: "), layout::at("Label1").topLeft());
    Label5 = label(Panel1, "0", layout::at("Label5").topLeft(), true);
    Label2 = label(Panel1, QT_TR_NOOP("Recharge in:"), layout::at("Label2").topLeft());
    Label6 = label(Panel1, "0", layout::at("Label6").topLeft(), true);
    CheckBox2 = new QCheckBox(Panel1);
    CheckBox2->setText(translated(CheckBox2, pauseCaption));
    CheckBox2->setGeometry(layout::at("CheckBox2").rect());
    Label4 = label(Panel1, QT_TR_NOOP("Recharge in :"), layout::at("Label4").topLeft());
    Label7 = label(Panel1, "0", layout::at("Label7").topLeft(), true);
    Label3 = label(Panel1, QT_TR_NOOP("Super Shots:"), layout::at("Label3").topLeft());
    Label8 = label(Panel1, "0", layout::at("Label8").topLeft(), true);
    // These labels were sized for a single "0" and do not grow with their text, so a longer number
    // would be cut off without a minimum width.
    for (QLabel* value : {Label5, Label6, Label7, Label8}) {
        value->setMinimumWidth(48);
    }
}

void TForm1::buildSettingsPage()
{
    GroupBox1 = new QGroupBox(tr("Settings:"), TabSheet2);
    GroupBox1->setGeometry(layout::at("GroupBox1").rect());
    RadioGroup1 = new TRadioGroup(tr("Right Player"), {tr("Human"), tr("Computer")}, GroupBox1);
    RadioGroup1->setGeometry(layout::at("RadioGroup1").rect());
    // The initial choice is made before clicked() is connected, so RadioGroup1Click() does not run
    // while the rest of the page is still missing. Swapping the two would call it before TrackBar1
    // and its labels are made here.
    RadioGroup1->setItemIndex(setting("RadioGroup1").initial);
    connect(RadioGroup1, &TRadioGroup::clicked, this, &TForm1::RadioGroup1Click);
    Label10 = label(GroupBox1, QT_TR_NOOP("Computer Shooting abilities:"), layout::at("Label10").topLeft());
    TrackBar1 = trackBar(GroupBox1, layout::at("TrackBar1").rect(), setting("TrackBar1"));
    Label12 = label(GroupBox1, QT_TR_NOOP("Basically Unbeatable"), layout::at("Label12").topLeft());
    Label11 = label(GroupBox1, QT_TR_NOOP("Poor"), layout::at("Label11").topLeft());
    // The controls for the computer's shooting start disabled without a look at RadioGroup1's
    // initial item, so a change of that initial value has to be weighed against this loop.
    for (QWidget* w : std::initializer_list<QWidget*>{Label10, TrackBar1, Label12, Label11}) {
        w->setEnabled(false);
    }
    Label13 = label(GroupBox1, QT_TR_NOOP("Super shots at startup:"), layout::at("Label13").topLeft());
    SpinEdit1 = spinEdit(GroupBox1, layout::at("SpinEdit1").rect(), setting("SpinEdit1"));
    Label17 = label(GroupBox1, QT_TR_NOOP("Recharge every x ticks:"), layout::at("Label17").topLeft());
    SpinEdit2 = spinEdit(GroupBox1, layout::at("SpinEdit2").rect(), setting("SpinEdit2"));
    Label22 = label(GroupBox1, QT_TR_NOOP("Tank Speed: "), layout::at("Label22").topLeft());
    SpinEdit3 = spinEdit(GroupBox1, layout::at("SpinEdit3").rect(), setting("SpinEdit3"));
    CheckBox1 = new QCheckBox(tr("Bouncing Walls"), GroupBox1);
    CheckBox1->setGeometry(layout::at("CheckBox1").rect());
    Label14 = label(GroupBox1, QT_TR_NOOP("Bullet power:"), layout::at("Label14").topLeft());
    TrackBar2 = trackBar(GroupBox1, layout::at("TrackBar2").rect(), setting("TrackBar2"));
    Label15 = label(GroupBox1, QT_TR_NOOP("No damage"), layout::at("Label15").topLeft());
    Label16 = label(GroupBox1, QT_TR_NOOP("BIG damage"), layout::at("Label16").topLeft());

    GroupBox2 = new QGroupBox(tr("Statistics:"), TabSheet2);
    GroupBox2->setGeometry(layout::at("GroupBox2").rect());
    Label19 = label(GroupBox2, QT_TR_NOOP("Player 1 victories:"), layout::at("Label19").topLeft(), true);
    Label18 = label(GroupBox2, "0", layout::at("Label18").topLeft());
    Label20 = label(GroupBox2, QT_TR_NOOP("Player 2 victories:"), layout::at("Label20").topLeft(), true);
    Label21 = label(GroupBox2, "0", layout::at("Label21").topLeft());
    // As on the panel, room for longer numbers than the "0" they were made with: the win counts
    // are written here as matches end.
    for (QLabel* value : {Label18, Label21}) {
        value->setMinimumWidth(60);
    }

    GroupBox3 = new QGroupBox(tr("Midi Music:"), TabSheet2);
    GroupBox3->setGeometry(layout::at("GroupBox3").rect());
    BitBtn2 = new QPushButton(tr("Select another midi."), GroupBox3);
    BitBtn2->setGeometry(layout::at("BitBtn2").rect());
    BitBtn2->setIcon(QIcon(QPixmap::fromImage(cassettePicture())));
    BitBtn2->setIconSize(QSize(17, 17));
    connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    MediaPlayer1 = new TMediaPlayer(GroupBox3);
    MediaPlayer1->setGeometry(layout::at("MediaPlayer1").rect());
    OpenDialog1 = new TOpenDialog(this);
    OpenDialog1->setFilter("midi (*.mid)");

    GroupBox4 = new QGroupBox(TabSheet2);
    GroupBox4->setGeometry(layout::at("GroupBox4").rect());
    Image1 = new QLabel(GroupBox4);
    Image1->setGeometry(layout::at("Image1").rect());
    Image1->setPixmap(QPixmap::fromImage(settingsPicture()));
    QFont small("Arial");
    small.setPixelSize(9);
    Label9 = label(GroupBox4, "Marvoke V1.1", layout::at("Label9").topLeft());
    Label23 = label(GroupBox4, QT_TR_NOOP("Two ships, one keyboard."), layout::at("Label23").topLeft());
    // label() sized these two for the default font, so the smaller font and the size from the
    // table are set afterwards. Both lines take Label9's size of 162 x 12, which is also what the
    // table has for Label23.
    for (QLabel* line : {Label9, Label23}) {
        line->setFont(small);
        line->setFixedSize(layout::at("Label9").rect().size());
    }

    Memo1 = new QPlainTextEdit(TabSheet2);
    Memo1->setGeometry(layout::at("Memo1").rect());
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont memoFont("Arial");
    memoFont.setPixelSize(19);
    Memo1->setFont(memoFont);
    Memo1->setPlainText(helpText());
}

namespace {

// How much wider a control's translated text is on the screen than the English it was made with, and a pixel
// either side when it is: 0 for English and for a translation no wider.
int extraWidth(const QWidget* w, QString text)
{
    QString source = w->property(sourceProperty).toString();
    const QFontMetrics& fm = w->fontMetrics();
    // The '&' only marks the shortcut letter and is not drawn as a character, so it is removed
    // from both texts before measuring. Both are copies, and the control's own caption keeps its
    // mark.
    const int extra = fm.horizontalAdvance(text.remove(QLatin1Char('&'))) -
                      fm.horizontalAdvance(source.remove(QLatin1Char('&')));
    // With an English text of 60 pixels and a translation of 75, the difference is 15 and the
    // result 17. A translation of 60 or fewer gives 0, never a negative number, so nothing moves
    // closer together.
    return extra > 0 ? extra + 2 : 0;
}

int extraWidth(const QLabel* l)
{
    return extraWidth(l, l->text());
}

}  // namespace

// The English texts fit the layout table, and with them nothing here moves. A translation may be wider: a value
// then moves right behind its caption by as much, a caption before a spin edit or under the right end of a
// track bar moves left by as much, and the two panel buttons grow (the push button about its centre). The
// window test checks the English places, the translation test that every translated text still has room.
void TForm1::fitTexts()
{
    // All the moves below start from the control's present place, so this may run only once after
    // the pages are built: a second call would shift and widen everything again. The fonts must be
    // final too, as the widths are measured with them.
    const std::pair<QLabel*, QLabel*> values[] = {
        {Label1, Label5}, {Label2, Label6}, {Label4, Label7}, {Label3, Label8}, {Label19, Label18}, {Label20, Label21},
    };
    // If Label1's translation is 20 pixels wider than the English, extraWidth() gives 22 and
    // Label5 moves from 76 to 98.
    for (const auto& [caption, value] : values) {
        value->move(value->x() + extraWidth(caption), value->y());
    }
    constexpr int leftmost = 3;  // inside the group's frame
    // These captions keep their right end and grow to the left, as far as the frame allows.
    // Label17 starts at 16: an extra width of 10 puts it at 6, while 20 would give -4 and is held
    // at 3.
    for (QLabel* caption : {Label13, Label17, Label22, Label11, Label16}) {
        caption->move(std::max(leftmost, caption->x() - extraWidth(caption)), caption->y());
    }
    // Half of the growth goes to the left. With 12 extra pixels the button goes from x 352 and
    // width 75 to x 346 and width 87, so its centre stays in place.
    if (const int extra = extraWidth(BitBtn1, BitBtn1->text()); extra > 0) {
        const QRect r = BitBtn1->geometry();
        BitBtn1->setGeometry(r.x() - extra / 2, r.y(), r.width() + extra, r.height());
    }
    // The box keeps its left edge and grows to the right only. No test is needed, since an extra
    // width of 0 leaves the size unchanged.
    CheckBox2->resize(CheckBox2->width() + extraWidth(CheckBox2, CheckBox2->text()), CheckBox2->height());
}

void TForm1::buildReplaysPage()
{
    // Made without a parent because addTab() puts the page into PageControl1, which then owns it.
    TabSheet4 = new QWidget;
    TabSheet4->setObjectName("TabSheet4");
    PageControl1->addTab(TabSheet4, tr("Network and replays"));
    // The replays on the left; the network box goes into NetworkArea on the right.
    auto* layout = new QHBoxLayout(TabSheet4);
    layout->setContentsMargins(8, 8, 8, 8);
    replays_ = new ReplaySection(*this, random_, TabSheet4);
    layout->addWidget(replays_->box(), 1);
    NetworkArea = new QWidget(TabSheet4);
    NetworkArea->setObjectName("NetworkArea");
    // The pointer is not kept: a layout constructed with a widget installs itself there and can be
    // fetched with layout(). It stays empty here, ready for the network box.
    new QVBoxLayout(NetworkArea);
    layout->addWidget(NetworkArea, 1);
}

namespace {

// The help text is a free function's: its texts take the context "HelpText".
QString help(const char* text)
{
    // The context has to be the same as in the QT_TRANSLATE_NOOP around each literal. With a
    // different one the lookup would find nothing and the English text would be shown.
    return QCoreApplication::translate("HelpText", text);
}

// "Q", "Keypad 7 or I": the keys of an action in the help text.
QString helpkeys(const KeyMap& keys, int ship, KeyFlag a)
{
    // Empty slots are skipped, so "or" stands only between keys that are set. An action with no
    // key at all gives an empty string, and its line in helpplayer() then begins with " = ".
    QStringList names;
    for (int slot = 0; slot < keySlots; ++slot) {
        if (!keys.at(ship, a, slot).empty()) {
            names << keyname(keys.at(ship, a, slot));
        }
    }
    return names.join(help(QT_TRANSLATE_NOOP("HelpText", " or ")));
}

// Makes one line for each of the six actions, such as "Q = move right" if Q is the only key for
// it. The table holds the English texts, and help() translates them in the loop, so the result
// follows the language in force at the call.
QString helpplayer(const KeyMap& keys, int ship)
{
    const std::pair<KeyFlag, const char*> lines[] = {
        {KeyFlag::keyup, QT_TRANSLATE_NOOP("HelpText", "turn the cannon up (counter-clockwise)")},
        {KeyFlag::keydown, QT_TRANSLATE_NOOP("HelpText", "turn the cannon down (clockwise)")},
        {KeyFlag::keyright, QT_TRANSLATE_NOOP("HelpText", "move right")},
        {KeyFlag::keyleft, QT_TRANSLATE_NOOP("HelpText", "move left")},
        {KeyFlag::keycharge, QT_TRANSLATE_NOOP("HelpText", "charge the cannon: hold the key, then let go to fire")},
        {KeyFlag::keysuper, QT_TRANSLATE_NOOP("HelpText", "fire a super shot")},
    };
    QString text;
    for (const auto& [action, what] : lines) {
        text += helpkeys(keys, ship, action) + QStringLiteral(" = ") + help(what) + QLatin1Char('\n');
    }
    return text;
}

// "Alt+N": the key a control's caption gives with its '&', in the language in force.
QString mnemonickey(const char* caption)
{
    // The caption is translated in TForm1's context, as on the control itself, so the help names
    // the letter that the translation marks. A caption without a marked letter gives an empty
    // string.
    return QKeySequence::mnemonic(TForm1::tr(caption)).toString(QKeySequence::NativeText);
}

// "Q, A, X, C, V, Z": the first key of each of a ship's actions.
QString shipkeys(const KeyMap& keys, int ship)
{
    // The inner loop stops at the first slot that is set, which may be the second if the first is
    // empty. An action without a key is left out, so the list can be shorter than allFlags.
    QStringList names;
    for (KeyFlag a : allFlags) {
        for (int slot = 0; slot < keySlots; ++slot) {
            if (!keys.at(ship, a, slot).empty()) {
                names << keyname(keys.at(ship, a, slot));
                break;
            }
        }
    }
    return names.join(QStringLiteral(", "));
}

// What the window adds to the game: its two key commands, network play and replays.
QString helpextras(const KeyMap& keys)
{
    // In the pause line, arg() replaces both places of %1 with the one key. The two key lists go
    // into a single arg() call, which fills %1 and %2 together, so a percent sign within the first
    // list cannot be mistaken for a place to fill.
    const QString nl = QStringLiteral("\n");
    return nl + help(QT_TRANSLATE_NOOP("HelpText", "More keys, network play and replays:")) + nl +
        help(QT_TRANSLATE_NOOP("HelpText", "%1 = start a new game (\"Start New!\")"))
            .arg(mnemonickey(TForm1::startNewCaption)) + nl +
        help(QT_TRANSLATE_NOOP("HelpText", "%1 = pause, and %1 again to go on")).arg(mnemonickey(TForm1::pauseCaption)) +
        nl +
        help(QT_TRANSLATE_NOOP("HelpText",
            "Network game: on the \"Network and replays\" page one player hosts on a UDP port and the other joins at "
            "the host's address. Each window plays its own ship, the host the left one and the joiner the right one, "
            "with either player's keys (%1, or %2). The host's settings count for both, and either player's Pause "
            "stops both."))
            .arg(shipkeys(keys, 1), shipkeys(keys, 2)) + nl +
        help(QT_TRANSLATE_NOOP("HelpText",
            "Replays: the last 20 matches are kept; the same page plays one again on the game page, at normal, double "
            "or four times the speed. No key plays in a replay.")) + nl;
}

}  // namespace

// Puts the whole help together as plain text from the given key map. The result is a snapshot:
// after a change of keys or language it has to be made again and set in Memo1. Line breaks are
// added between the pieces, not inside the translated texts, so a translation cannot upset the
// spacing. The title line is not translated.
QString helpText(const KeyMap& keys)
{
    const QString nl = QStringLiteral("\n");
    return QStringLiteral("MARVOKE V1.1\n\n") +
        help(QT_TRANSLATE_NOOP("HelpText", "HOW TO PLAY THIS GAME")) + nl + nl +
        help(QT_TRANSLATE_NOOP("HelpText", "Player 1:")) + nl +
        helpplayer(keys, 1) + nl +
        help(QT_TRANSLATE_NOOP("HelpText", "Player 2 (uses the numeric keyboard! Without one, the second keys):")) + nl +
        helpplayer(keys, 2) + nl +
        help(QT_TRANSLATE_NOOP("HelpText",
            "Gamepads: the first pad plays the left ship, the second the right one. The stick or the d-pad "
            "moves and turns, A charges (let go to fire), B fires a super shot, Start pauses.")) + nl +
        help(QT_TRANSLATE_NOOP("HelpText", "The \"Controls\" page changes the keys and the pads.")) + nl + nl +
        help(QT_TRANSLATE_NOOP("HelpText", "Notice:")) + nl +
        help(QT_TRANSLATE_NOOP("HelpText",
            "The game needs a display of at least 800 x 600 pixels with thousands of colours or more; on a display "
            "of 256 colours it does not start. 64K colours or more are recommended.")) + nl + nl +
        help(QT_TRANSLATE_NOOP("HelpText", "Tips:")) + nl +
        help(QT_TRANSLATE_NOOP("HelpText",
            "Stand completely still, touching no key, and you earn an energy recharge of 10 percent and an extra "
            "super shot.")) + nl +
        help(QT_TRANSLATE_NOOP("HelpText",
            "Tap the fire key so that the shot lands close by: it digs a bunker, from which you can fire. This "
            "works well against a human opponent, though the computer aims very well.")) + nl +
        help(QT_TRANSLATE_NOOP("HelpText",
            "The hardest level is with the \"Computer Shooting abilities:\" track bar at the far left.")) + nl +
        helpextras(keys);
}

}  // namespace marvoke
