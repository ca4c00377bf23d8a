/*
 * Picks a language code from the setting or the environment, installs the matching translators and
 * sets the default locale that the Show functions format with. Each change of language goes
 * through Drop, which restores English and the C locale, so a failed load leaves a complete
 * English state. The translators and the default locale belong to the whole application, not to
 * one TTranslations.
 */
#include "base/Language.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// The codes are also parts of file names: "de" loads zindaro_de.qm and Qt's qtbase_de.
constexpr TLanguage Shipped[] = {
    {"en", "English"}, {"de", "Deutsch"}, {"fr", "Français"}, {"es", "Español"}, {"ru", "Русский"},
};

// "de_DE.UTF-8@euro" -> "de"; "pt_BR" -> "pt".
QString LanguageOf(const QString& Locale)
{
    QString code = Locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    return code.section(QLatin1Char('_'), 0, 0).toLower();
}

} // namespace

std::span<const TLanguage> Languages() { return Shipped; }

bool IsLanguage(const QString& Code)
{
    for (const TLanguage& l : Shipped)
        if (Code == QLatin1String(l.Code))
            return true;
    return false;
}

QString LanguageFromEnvironment(const std::function<QString(const char*)>& Env)
{
    // The locale of messages, as the C library takes it.
    QString locale;
    // The first variable that is not empty decides, even when its language is not shipped:
    // LC_ALL=it_IT hides LANG=de_DE.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = Env(name);
        if (!locale.isEmpty())
            break;
    }
    // In the C locale the program speaks its own language, whatever LANGUAGE asks for.
    const QString own = LanguageOf(locale);
    if (own.isEmpty() || own == QLatin1String("c") || own == QLatin1String("posix"))
        return QStringLiteral("en");
    // The first shipped entry wins: with LANG=it_IT, LANGUAGE "it:fr:de" gives "fr". When none is
    // shipped, the locale's own language is tried next.
    for (const QString& wanted : Env("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (IsLanguage(LanguageOf(wanted)))
            return LanguageOf(wanted);
    return IsLanguage(own) ? own : QStringLiteral("en");
}

QString ProcessEnvironment(const char* Name) { return qEnvironmentVariable(Name); }

QString ChosenLanguage(const QString& Setting, const std::function<QString(const char*)>& Env)
{
    // An unknown code in the setting is treated like Automatic.
    return IsLanguage(Setting) ? Setting : LanguageFromEnvironment(Env);
}

QString TranslationsFolder(const QString& DataPath)
{
    return QDir::cleanPath(DataPath + QStringLiteral("/../translations"));
}

TTranslations::~TTranslations() { Drop(); }

void TTranslations::Drop()
{
    // Each translator is taken out of the application before it is deleted; an empty slot is
    // skipped, so Drop may run at any time, also twice.
    for (auto* t : {&FGame, &FQt})
        if (*t) {
            QCoreApplication::removeTranslator(t->get());
            t->reset();
        }
    FCode = QStringLiteral("en");
    QLocale::setDefault(QLocale::c());
}

bool TTranslations::UseFile(const QString& File)
{
    // The old language goes before the new file is tried, so a failed load ends in English.
    Drop();
    auto game = std::make_unique<QTranslator>();
    if (!game->load(File))
        return false;
    // The application keeps only a pointer; FGame holds the translator for as long as it is
    // installed.
    QCoreApplication::installTranslator(game.get());
    FGame = std::move(game);
    // The code is what follows the first underscore of the name: "zindaro_de.qm" gives "de".
    FCode = QFileInfo(File).completeBaseName().section(QLatin1Char('_'), 1);
    return true;
}

bool TTranslations::Use(const QString& Code, const QString& Folder)
{
    // The same language again is not reloaded, whatever Folder says. English has no FGame and so
    // goes on to Drop.
    if (Code == FCode && FGame)
        return true;
    Drop(); // English too: its numbers and dates are the plain ones whatever the system locale
    // English succeeds with no file; an unknown code fails, with English already in place.
    if (!IsLanguage(Code) || Code == QLatin1String("en"))
        return Code == QLatin1String("en");
    if (!UseFile(QDir(Folder).filePath(QStringLiteral("zindaro_%1.qm").arg(Code))))
        return false;
    auto qt = std::make_unique<QTranslator>();
    // Without Qt's own file only Qt's texts stay English; the language still counts as installed.
    if (qt->load(QStringLiteral("qtbase_") + Code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        FQt = std::move(qt);
    }
    // UseFile leaves the C locale in place, so the language's number and date forms start here.
    QLocale::setDefault(QLocale(Code));
    return true;
}

// Always shows Decimals places: 1234.5 with 2 is "1234.50" in English and "1.234,50" in German.
QString ShowNumber(double Value, int Decimals) { return QLocale().toString(Value, 'f', Decimals); }

QString ShowNumber(qint64 Value) { return QLocale().toString(Value); }

QString ShowDate(qint64 SecondsSinceEpoch)
{
    // The day is that of the machine's local time zone.
    const QDate date = QDateTime::fromSecsSinceEpoch(SecondsSinceEpoch).date();
    // The C locale marks English; its own short format is not the ISO one, so the pattern is
    // spelled out.
    if (QLocale().language() == QLocale::C)
        return date.toString(QStringLiteral("yyyy-MM-dd"));
    return QLocale().toString(date, QLocale::ShortFormat);
}

QString ShowDateTime(qint64 SecondsSinceEpoch)
{
    const QDateTime when = QDateTime::fromSecsSinceEpoch(SecondsSinceEpoch);
    if (QLocale().language() == QLocale::C)
        return when.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    return QLocale().toString(when, QLocale::ShortFormat);
}
