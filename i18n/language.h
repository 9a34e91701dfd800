// The player's language: which of the game's translations the desktop asks for, and loading it with Qt's own
// translations of its standard dialogs.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <array>
#include <string_view>

namespace marvoke::i18n {

// The translations the game carries, by the code their files are named with. English is the source and has none.
inline constexpr std::array<std::string_view, 10> languages{"de", "fr", "es", "it", "pt_BR",
                                                            "pl", "ru", "nl", "cs", "uk"};

// The first of the desktop's languages (most wanted first, as QLocale::uiLanguages() lists them) that the game
// speaks: the code of one of its translations, or empty for English. An English entry or "C" before any of ours
// chooses English; a language the game does not speak is passed over.
QString chooseLanguage(const QStringList& uiLanguages);

// The language the desktop asks for through LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
QString systemLanguage();

// The game's translation for one language and Qt's own for its dialogs, installed into the application while
// this lives. Qt's may be missing (its package is only recommended); the game's own then still speaks.
class Translations {
public:
    Translations() = default;
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;
    ~Translations();

    // Loads and installs the translations for a code from `languages`; empty or unknown: English, nothing
    // installed. False when the game's own translation could not be loaded.
    [[nodiscard]] bool use(const QString& code);
    // Whether Qt's translation of its dialogs was found for the language in use.
    bool qtLoaded() const { return qtInstalled_; }

private:
    void remove();

    QTranslator game_;
    QTranslator qt_;
    bool gameInstalled_ = false;
    bool qtInstalled_ = false;
};

}  // namespace marvoke::i18n
