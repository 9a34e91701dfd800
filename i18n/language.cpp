// Choosing the player's language from the desktop's list and installing the game's and Qt's translations.
#include "i18n/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include <algorithm>

namespace marvoke::i18n {

namespace {

// "de" for "de-AT", "de_DE.UTF-8" and "de"; lower case, so "C" is "c".
QString languageOf(const QString& uiLanguage)
{
    // The cuts run in turn, and one that finds no separator changes nothing: "de_DE.UTF-8" becomes
    // "de_DE", then "de".
    return uiLanguage.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0)
        .toLower();
}

QString fromCode(std::string_view code)
{
    return QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
}

}  // namespace

QString chooseLanguage(const QStringList& uiLanguages)
{
    // The first entry that can be served wins, and English counts as served: "en" before "de"
    // returns the empty code, which stands for no translation.
    for (const QString& wanted : uiLanguages) {
        const QString language = languageOf(wanted);
        if (language == QLatin1String("en") || language == QLatin1String("c") || language == QLatin1String("posix")) {
            return {};
        }
        // Every Portuguese reaches pt_BR, the only one of that language.
        for (std::string_view code : languages) {
            if (languageOf(fromCode(code)) == language) {
                return fromCode(code);
            }
        }
    }
    return {};
}

QString systemLanguage()
{
    return chooseLanguage(QLocale::system().uiLanguages());
}

Translations::~Translations()
{
    remove();
}

bool Translations::use(const QString& code)
{
    // The old translators come off first, so a call that then fails leaves none of them installed.
    remove();
    const bool known = std::any_of(languages.begin(), languages.end(),
                                   [&code](std::string_view c) { return code == fromCode(c); });
    if (!known) {
        // An empty code succeeds with nothing installed; an unknown one fails.
        return code.isEmpty();
    }
    if (!game_.load(QStringLiteral(":/i18n/marvoke_") + code + QStringLiteral(".qm"))) {
        return false;
    }
    gameInstalled_ = QCoreApplication::installTranslator(&game_);
    // Qt's own texts are optional: if they fail to load, the game's translation stays and the
    // result is unaffected.
    qtInstalled_ = qt_.load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                   QCoreApplication::installTranslator(&qt_);
    return gameInstalled_;
}

void Translations::remove()
{
    // The flags let this run repeatedly, from use and again from the destructor, and take off only
    // what was installed.
    if (gameInstalled_) {
        QCoreApplication::removeTranslator(&game_);
        gameInstalled_ = false;
    }
    if (qtInstalled_) {
        QCoreApplication::removeTranslator(&qt_);
        qtInstalled_ = false;
    }
}

}  // namespace marvoke::i18n
