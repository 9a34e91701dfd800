// The window in every language: the desktop's language chosen, each translation loaded, and every text of
// every page fitting its place in the fixed window, with the mnemonics Alt+N and Alt+P kept and none clashing.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/form1.h"
#include "i18n/language.h"
#include "music/midifile.h"
#include "music/soundfont.h"
#include "net/session.h"
#include "ui/librarytexts.h"
#include "ui/mediaplayer.h"
#include "ui/replaybar.h"

namespace marvoke {
namespace {

// Guards against the wrong translation (or one when English is wanted) for the desktop's list of languages:
// an English or C entry first means English, a language the game does not speak is passed over, regional
// variants and encodings reach their language, and every Portuguese reaches the Brazilian translation.
TEST(Language, ChosenFromTheDesktopsList)
{
    const struct {
        QStringList wanted;
        QString chosen;
    } cases[] = {
        {{}, ""},
        {{"C"}, ""},
        {{"POSIX"}, ""},
        {{"en-US"}, ""},
        {{"en-GB", "de-DE"}, ""},
        {{"de-DE"}, "de"},
        {{"de_AT.UTF-8"}, "de"},
        {{"ja-JP", "fr-CA", "en-US"}, "fr"},
        {{"sv-SE", "en-US", "ru-RU"}, ""},
        {{"pt-BR"}, "pt_BR"},
        {{"pt-PT"}, "pt_BR"},
        {{"uk-UA"}, "uk"},
        {{"cs-CZ"}, "cs"},
        {{"nl-BE"}, "nl"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(i18n::chooseLanguage(c.wanted), c.chosen) << c.wanted.join(',').toStdString();
    }
}

// Guards against a translation listed but not built into the program, or Qt's own dialogs left in English
// beside it, and against a code outside the list loading something.
TEST(Language, EveryTranslationLoads)
{
    for (std::string_view code : i18n::languages) {
        i18n::Translations t;
        const QString name = QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
        EXPECT_TRUE(t.use(name)) << code;
        EXPECT_TRUE(t.qtLoaded()) << code << ": Qt's translation of its dialogs";
        EXPECT_NE(QCoreApplication::translate("marvoke::TForm1", "Game window"), "Game window") << code;
    }
    i18n::Translations english;
    EXPECT_TRUE(english.use(""));
    EXPECT_FALSE(english.use("xx"));
    EXPECT_EQ(QCoreApplication::translate("marvoke::TForm1", "Game window"), "Game window");
}

// Guards against a message of the libraries without Qt (network, Internet play, replay files, music) left in English in a
// translation, taken apart wrongly (a reason inside a message, a value that looks like a placeholder), or changed
// in English: messages as the libraries make them, in German, and each the same with no translation.
TEST(Language, LibraryMessagesInTheLanguage)
{
    const struct {
        const char* context;
        std::string english;
        QString german;
    } cases[] = {
        {"Network", net::parseEndpoint("example.org:0").error, "„0“ ist keine Portnummer (1..65535)"},
        {"Network", "Waiting for a player on port 47123…", "Warte auf einen Mitspieler an Port 47123…"},
        {"Network", "A player did not finish joining. Waiting for a player on port 9…",
         "Ein Mitspieler hat den Beitritt nicht abgeschlossen. Warte auf einen Mitspieler an Port 9…"},
        {"Network", "The other side sent a malformed message (input for tick 12 out of order); the connection is closed.",
         "Die Gegenseite hat eine fehlerhafte Nachricht geschickt (Eingaben für Tick 12 in falscher Reihenfolge); die "
         "Verbindung ist getrennt."},
        {"Network", "Cannot connect to %2%1.", "Keine Verbindung zu %2%1 möglich."},
        {"Network", "a reason no phrase has", "a reason no phrase has"},
        {"Network", "The host dropped this spectator: it fell behind or stopped answering.",
         "Der Host hat diesen Zuschauer getrennt: Er kam nicht mehr mit oder antwortete nicht mehr."},
        {"Network", "No match is being played at 127.0.0.1:47123 yet; asking again…",
         "Bei 127.0.0.1:47123 läuft noch keine Partie; frage erneut…"},
        {"Network", "The host sent a malformed message (message too short); watching has ended.",
         "Der Host hat eine fehlerhafte Nachricht geschickt (Nachricht zu kurz); das Zusehen ist beendet."},
        {"Online", "There is no game with the code K7M-Q2P: check it, or ask for a new one.",
         "Es gibt kein Spiel mit dem Code K7M-Q2P: Bitte prüfen oder einen neuen erbitten."},
        {"Replay", "/tmp/x.mvr: the replay file is damaged: unknown record 0x07 at byte 40",
         "/tmp/x.mvr: die Aufzeichnungsdatei ist beschädigt: unbekannter Eintrag 0x07 bei Byte 40"},
        {"Music", midiFaultText(MidiFault::Empty, "", "tune.mid"), "Die Datei „tune.mid“ ist leer."},
        {"Music", midiFaultText(MidiFault::Damaged, "a tempo of zero in track 1 of 1", "t.mid"),
         "Die MIDI-Datei „t.mid“ ist beschädigt: a tempo of zero in track 1 of 1."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(librarytext(c.context, c.english).toStdString(), c.english) << "English changed";
    }
    i18n::Translations german;
    ASSERT_TRUE(german.use("de"));
    for (const auto& c : cases) {
        EXPECT_EQ(librarytext(c.context, c.english), c.german) << c.english;
    }
}

// One text that does not fit, or a mnemonic out of place, said so that a translator sees what to shorten.
struct Fault {
    std::string where;
    std::string what;
};

std::string named(const QWidget* w)
{
    return (w->objectName().isEmpty() ? std::string(w->metaObject()->className()) : w->objectName().toStdString());
}

std::string quoted(const QString& text)
{
    return "\"" + text.toStdString() + "\"";
}

// The text as drawn: without the mnemonic's ampersand.
QString shown(QString text)
{
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

int textwidth(const QFontMetrics& fm, const QString& text)
{
    int widest = 0;
    for (const QString& line : shown(text).split(QLatin1Char('\n'))) {
        widest = std::max(widest, fm.horizontalAdvance(line));
    }
    return widest;
}

// The letter after a single ampersand, lower case, or nothing.
QChar mnemonic(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&')) {
                return text[i + 1].toLower();
            }
            ++i;
        }
    }
    return {};
}

// How much of a place a text takes: the tightest fit of a language is the largest of these.
struct Use {
    double share = 0;
    std::string where;
};

class Fitter {
public:
    std::vector<Fault> faults;
    Use tightest;

    // A text in a place of its own; the one in the tightest such place is the language's figure. Texts in a
    // layout get the room they ask for while there is any, so they are checked but not measured.
    void need(const QWidget* w, const QString& text, int needed, int room)
    {
        if (!laidOut(w) || needed > room) {
            measure(w, text, needed, room);
        }
        if (needed > room) {
            faults.push_back({named(w), quoted(text) + " needs " + std::to_string(needed) + " px, has " +
                                            std::to_string(room)});
        }
    }

    void measure(const QWidget* w, const QString& text, int needed, int room)
    {
        if (std::getenv("MARVOKE_FIT_ALL") != nullptr) {
            std::printf("fit %s %s %d/%d\n", named(w).c_str(), quoted(text).c_str(), needed, room);
        }
        if (room > 0 && static_cast<double>(needed) / room > tightest.share) {
            tightest = {static_cast<double>(needed) / room, named(w) + " " + quoted(text)};
        }
    }

    // Every visible text-bearing widget under a page, and that it stays inside its parent and off its
    // neighbours.
    void page(QWidget* root)
    {
        for (QWidget* w : root->findChildren<QWidget*>()) {
            if (w->isVisibleTo(root) && w->isVisible()) {
                widget(w);
            }
        }
    }

    void widget(QWidget* w)
    {
        const QFontMetrics fm(w->font());
        QStyle* style = w->style();
        bool placed = false;  // a button or box whose place is checked after its text
        if (auto* l = qobject_cast<QLabel*>(w); l != nullptr && !l->text().isEmpty()) {
            const QRect room = l->contentsRect();
            if (l->wordWrap()) {
                need(l, l->text(), l->heightForWidth(room.width()), room.height());
            } else if (laidOut(l) || l->minimumWidth() == l->maximumWidth()) {
                need(l, l->text(), textwidth(fm, l->text()), room.width());
            } else if (isValue(l)) {
                need(l, QStringLiteral("99999"), valuewidth(l), roomright(l));
                inside(l, footprint(l));
            } else {
                // A label placed by hand is as wide as its text; its room reaches to its neighbour.
                need(l, l->text(), drawnwidth(l), roomright(l));
                inside(l, footprint(l));
            }
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            placed = true;
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.features = b->isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
            const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
            need(b, b->text(), textwidth(fm, b->text()) + icon,
                 style->subElementRect(QStyle::SE_PushButtonContents, &opt, b).width());
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            placed = true;
            QStyleOptionButton opt;
            opt.initFrom(c);
            need(c, c->text(), textwidth(fm, c->text()),
                 style->subElementRect(QStyle::SE_CheckBoxContents, &opt, c).width());
        } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
            placed = true;
            QStyleOptionButton opt;
            opt.initFrom(r);
            need(r, r->text(), textwidth(fm, r->text()),
                 style->subElementRect(QStyle::SE_RadioButtonContents, &opt, r).width());
        } else if (auto* g = qobject_cast<QGroupBox*>(w); g != nullptr && !g->title().isEmpty()) {
            QStyleOptionGroupBox opt;
            opt.initFrom(g);
            opt.text = g->title();
            opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect title = style->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
            // The title stands on the frame's top edge, within the box.
            need(g, g->title(), title.left() + textwidth(fm, g->title()), g->width() - 4);
        } else if (auto* box = qobject_cast<QComboBox*>(w)) {
            QStyleOptionComboBox opt;
            opt.initFrom(box);
            const int room = style->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box).width();
            for (int i = 0; i < box->count(); ++i) {
                need(box, box->itemText(i), fm.horizontalAdvance(box->itemText(i)), room);
            }
        } else if (auto* e = qobject_cast<QLineEdit*>(w); e != nullptr && !e->placeholderText().isEmpty()) {
            const QMargins m = e->textMargins();
            need(e, e->placeholderText(), fm.horizontalAdvance(e->placeholderText()),
                 e->contentsRect().width() - m.left() - m.right() - 4);
        }
        if (placed && !laidOut(w)) {
            inside(w, w->geometry());
        }
    }

    static bool laidOut(const QWidget* w)
    {
        if (w->isWindow() || qobject_cast<const QTabBar*>(w) != nullptr) {
            return false;
        }
        const QLayout* layout = w->parentWidget()->layout();
        return layout != nullptr && layout->indexOf(w) >= 0;
    }

    // How far a hand-placed label's text reaches from its left edge: trailing spaces draw nothing.
    static int drawnwidth(const QLabel* l)
    {
        QString text = shown(l->text());
        while (text.endsWith(QLatin1Char(' '))) {
            text.chop(1);
        }
        return l->fontMetrics().horizontalAdvance(text);
    }

    // The room a value keeps for its number: five digits, more super shots or wins than a match brings.
    static int valuewidth(const QWidget* w)
    {
        return w->fontMetrics().horizontalAdvance(QStringLiteral("99999"));
    }

    static std::vector<const QWidget*> siblings(const QWidget* w)
    {
        std::vector<const QWidget*> found;
        for (const QObject* o : w->parentWidget()->children()) {
            const auto* s = qobject_cast<const QWidget*>(o);
            if (s != nullptr && s != w && s->isVisible() && !s->isWindow()) {
                found.push_back(s);
            }
        }
        return found;
    }

    // A value shown beside its caption (the super shots, a win count): a hand-placed label with a minimum
    // width for its number.
    static bool isValue(const QWidget* w)
    {
        const auto* l = qobject_cast<const QLabel*>(w);
        return l != nullptr && !laidOut(l) && l->minimumWidth() > 0 && l->minimumWidth() != l->maximumWidth();
    }

    // From a hand-placed widget's left edge to the nearest neighbour beside it on the right, or its parent's
    // edge. A value beside it may move right as far as its own room, less the width it keeps for its number.
    static int roomright(const QWidget* w)
    {
        int limit = w->parentWidget()->width() - 2;
        for (const QWidget* s : siblings(w)) {
            const QRect g = s->geometry();
            if (g.left() > w->x() && g.top() <= w->geometry().bottom() && g.bottom() >= w->y()) {
                limit = std::min(limit, isValue(s) ? s->x() + roomright(s) - valuewidth(s) : g.left());
            }
        }
        return limit - w->x();
    }

    // Where a widget shows: a hand-placed label only as far as its text reaches.
    static QRect footprint(const QWidget* w)
    {
        const auto* l = qobject_cast<const QLabel*>(w);
        if (l == nullptr || laidOut(l) || l->wordWrap() || !l->pixmap().isNull()) {
            return w->geometry();
        }
        return {l->pos(), QSize(drawnwidth(l), l->height())};
    }

    // A hand-placed text that has been pushed over its parent's edge or onto a neighbour.
    void inside(const QWidget* w, const QRect& drawn)
    {
        const QWidget* parent = w->parentWidget();
        if (!parent->rect().contains(drawn)) {
            faults.push_back({named(w), "runs out of " + named(parent)});
        }
        // Touching is allowed, as the English captions and their values do: sharing more than one column is not.
        for (const QWidget* s : siblings(w)) {
            const QRect both = footprint(s).intersected(drawn);
            if (both.width() > 1 && both.height() > 0) {
                faults.push_back({named(w), "overlaps " + named(s)});
            }
        }
    }
};

// The single-letter mnemonics of a page's buttons and group titles, with who holds each.
std::multimap<QChar, std::string> mnemonics(QWidget* root)
{
    std::multimap<QChar, std::string> held;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            text = b->text();
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            text = g->title();
        }
        if (const QChar m = mnemonic(text); !m.isNull()) {
            held.emplace(m, named(w));
        }
    }
    return held;
}

class EveryLanguage : public ::testing::TestWithParam<std::string_view> {
protected:
    static void SetUpTestSuite() { QApplication::setStyle(QStyleFactory::create("Fusion")); }
};

// MARVOKE_FIT_ALL=1 prints every text with the room it has; MARVOKE_FIT_SHOTS=<folder> keeps a picture of
// every page in every language there, for a translator to look at.
// Guards against a translated text cut off, squeezed, wrapped past its place or pushed onto its neighbour in
// the fixed window, and against mnemonics lost or clashing: every page of a window built in the language, each
// label, button, check box, radio button, group title, list of choices, hint and tab measured in its own font;
// Alt+N and Alt+P still the game's, nothing else on any page taking N or P, no letter twice on one page.
TEST_P(EveryLanguage, EveryTextFitsItsPlace)
{
    const QString code = QString::fromLatin1(GetParam().data(), static_cast<qsizetype>(GetParam().size()));
    i18n::Translations language;
    ASSERT_TRUE(language.use(code));
    TForm1 form;
    form.MediaPlayer1->setOutput(MusicOutput::Offline);
    form.MediaPlayer1->setSoundFontFolders(soundFontFolders(""));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    if (!code.isEmpty()) {
        EXPECT_NE(form.PageControl1->tabText(0), "Game window") << "the window was not built in the language";
    }

    Fitter fit;
    QTabBar* tabs = form.PageControl1->tabBar();
    const QString language_name = code.isEmpty() ? QStringLiteral("en") : code;
    // All tabs side by side, as wide as their texts want, with no scroll buttons.
    fit.need(tabs, QStringLiteral("(all tabs)"), tabs->sizeHint().width(), form.PageControl1->width());
    // The replay strip shows over the game page while a replay plays: its longest clock shown there.
    auto* bar = form.findChild<TReplayBar*>();
    ASSERT_NE(bar, nullptr);
    bar->setprogress(71999, 72000);
    // Where the replay section puts it: over the top of the game area, as wide, 26 high.
    bar->setGeometry(form.PaintBox1->x(), form.PaintBox1->y(), form.PaintBox1->width(), 26);

    for (int i = 0; i < form.PageControl1->count(); ++i) {
        form.PageControl1->setCurrentIndex(i);
        QWidget* page = form.PageControl1->widget(i);
        if (page == form.TabSheet1) {
            bar->show();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        fit.page(page);
        if (const char* folder = std::getenv("MARVOKE_FIT_SHOTS")) {
            form.grab().save(QStringLiteral("%1/%2-page%3.png").arg(QString::fromLocal8Bit(folder), language_name).arg(i + 1));
        }
        bar->hide();

        const auto held = mnemonics(page);
        for (auto it = held.begin(); it != held.end(); it = held.upper_bound(it->first)) {
            if (held.count(it->first) > 1) {
                fit.faults.push_back({it->second, "shares the mnemonic " + QString(it->first).toStdString() +
                                                      " with another control of its page"});
            }
        }
        for (const auto& [letter, who] : held) {
            const bool game = who == "BitBtn1" || who == "CheckBox2";
            if (!game && (letter == QLatin1Char('n') || letter == QLatin1Char('p'))) {
                fit.faults.push_back({who, "takes Alt+N or Alt+P, which belong to Start New! and Pause"});
            }
        }
    }
    EXPECT_EQ(mnemonic(form.BitBtn1->text()), QLatin1Char('n')) << form.BitBtn1->text().toStdString();
    EXPECT_EQ(mnemonic(form.CheckBox2->text()), QLatin1Char('p')) << form.CheckBox2->text().toStdString();

    for (const Fault& f : fit.faults) {
        ADD_FAILURE() << language_name.toStdString() << ": " << f.where << " " << f.what;
    }
    // The figure a translator reads: how close the language comes to the edge of a place.
    std::printf("%s: tightest text %s at %.0f%% of its room\n", qPrintable(language_name), fit.tightest.where.c_str(),
                fit.tightest.share * 100);
}

// English (the empty code) and every translation.
std::vector<std::string_view> everyLanguage()
{
    std::vector<std::string_view> all{""};
    all.insert(all.end(), i18n::languages.begin(), i18n::languages.end());
    return all;
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryLanguage, ::testing::ValuesIn(everyLanguage()),
                         [](const auto& test) { return test.param.empty() ? std::string("en") : std::string(test.param); });

}  // namespace
}  // namespace marvoke
