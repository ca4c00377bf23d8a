// The language the game speaks: English (the texts of the sources) or one of the shipped
// translations, chosen by the Options setting or, set to Automatic, by the desktop's language
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG as gettext reads them). The translations lie in a
// "translations" folder beside the Data folder (zindaro_de.qm...); Qt's own texts (key names,
// message box buttons) come from Qt's translations when they are installed.
#pragma once

#include <QString>
#include <QTranslator>
#include <functional>
#include <memory>
#include <span>

struct TLanguage {
    const char* Code; // "en", "de"...
    const char* Name; // in its own language, as the Options screen offers it
};

// English first, then every shipped translation.
std::span<const TLanguage> Languages();
bool IsLanguage(const QString& Code);

// The shipped language an environment asks for; English when it asks for none of them, or for
// the C locale. Env gives a variable's value (empty when unset).
QString LanguageFromEnvironment(const std::function<QString(const char*)>& Env);
// A variable of the running program's environment.
QString ProcessEnvironment(const char* Name);

// Setting: a language code, or empty for Automatic (the desktop's language).
QString ChosenLanguage(const QString& Setting, const std::function<QString(const char*)>& Env);

// The folder of the translations that go with a Data folder: "translations" in its parent.
QString TranslationsFolder(const QString& DataPath);

// The translators installed in the application, one language at a time.
class TTranslations {
public:
    TTranslations() = default;
    ~TTranslations();
    TTranslations(const TTranslations&) = delete;
    TTranslations& operator=(const TTranslations&) = delete;
    // Installs the language's translation from Folder (English: none). False, with English
    // in place, when the file is missing or unreadable.
    bool Use(const QString& Code, const QString& Folder);
    // A translation file of any name (the pseudo-language of the tests).
    bool UseFile(const QString& File);
    QString Code() const { return FCode; }

private:
    void Drop();
    QString FCode = QStringLiteral("en");
    std::unique_ptr<QTranslator> FGame, FQt;
};

// The locale numbers and dates are shown in: English keeps the plain digits and ISO dates of
// the sources; another language its own conventions.
QString ShowNumber(double Value, int Decimals);
QString ShowNumber(qint64 Value);
QString ShowDate(qint64 SecondsSinceEpoch);
QString ShowDateTime(qint64 SecondsSinceEpoch);
