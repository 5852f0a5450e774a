#include "app/commandline.h"

#include "app/app.h"
#include "app/language.h"
#include "platform/versioninfo.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace kw {

namespace {

// The options the GUI application object takes for itself (QGuiApplication, QApplication and the
// X11 platform plugin). The parser accepts them so that they are not reported as unknown, and
// leaves them in the arguments for the application object to act on; --help-all lists them.
struct QtOption {
    const char* name;
    const char* valueName; // null for a switch
    const char* description;
};

constexpr QtOption kQtOptions[] = {
    {"platform", "platformName[:options]",
     QT_TRANSLATE_NOOP("CommandLine", "QPA plugin (xcb, wayland, offscreen, ...) and its options.")},
    {"platformpluginpath", "path", QT_TRANSLATE_NOOP("CommandLine", "Path to the platform plugins.")},
    {"platformtheme", "theme", QT_TRANSLATE_NOOP("CommandLine", "Platform theme.")},
    {"plugin", "plugin",
     QT_TRANSLATE_NOOP("CommandLine", "Additional plugins to load, can be specified multiple times.")},
    {"qwindowgeometry", "geometry",
     QT_TRANSLATE_NOOP("CommandLine",
                       "Window geometry for the main window, using the X11 syntax, like 100x100+50+50.")},
    {"qwindowicon", "icon", QT_TRANSLATE_NOOP("CommandLine", "Default window icon.")},
    {"qwindowtitle", "title", QT_TRANSLATE_NOOP("CommandLine", "Title of the first window.")},
    {"reverse", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "Sets the application's layout direction to right to left.")},
    {"session", "session",
     QT_TRANSLATE_NOOP("CommandLine", "Restores the application from an earlier session.")},
    {"style", "style", QT_TRANSLATE_NOOP("CommandLine", "Widget style (Fusion, Windows, ...).")},
    {"stylesheet", "stylesheet", QT_TRANSLATE_NOOP("CommandLine", "Style sheet file to apply.")},
    {"widgetcount", nullptr, QT_TRANSLATE_NOOP("CommandLine", "Prints the number of widgets left at exit.")},
    {"display", "display", QT_TRANSLATE_NOOP("CommandLine", "X11 display name, overrides $DISPLAY.")},
    {"name", "name", QT_TRANSLATE_NOOP("CommandLine", "X11 instance name according to ICCCM 4.1.2.5.")},
    {"visual", "id", QT_TRANSLATE_NOOP("CommandLine", "ID of the X11 visual to use.")},
    {"geometry", "geometry", QT_TRANSLATE_NOOP("CommandLine", "Alias for --qwindowgeometry.")},
    {"icon", "icon", QT_TRANSLATE_NOOP("CommandLine", "Alias for --qwindowicon.")},
    {"title", "title", QT_TRANSLATE_NOOP("CommandLine", "Alias for --qwindowtitle.")},
    {"nograb", nullptr, QT_TRANSLATE_NOOP("CommandLine", "Disable mouse grabbing (useful in debuggers).")},
    {"dograb", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "Force mouse grabbing (even when running in a debugger).")},
};

// The parser of Kwintrel's command line; the Qt options are listed in the help only for --help-all.
void parserSetUp(QCommandLineParser& parser, bool listQtOptions) {
    // Qt's options are written with one dash ("-platform offscreen"), and so may ours be.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QCoreApplication::translate(
            "CommandLine",
            "%1 - an interactive formula sheet and graphing calculator for introductory mechanics.")
            .arg(App::appTitleGet()));
    parser.addHelpOption();
    parser.addVersionOption();
    for (const QtOption& o : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(o.name),
                                  QCoreApplication::translate("CommandLine", o.description));
        if (o.valueName) option.setValueName(QString::fromLatin1(o.valueName));
        if (!listQtOptions) option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The Qt option an argument names ("-platform", "--platform", "--platform=xcb"), if any.
const QtOption* qtOptionOf(const QString& argument) {
    if (!argument.startsWith(u'-')) return nullptr;
    const qsizetype dashes = argument.startsWith(QStringLiteral("--")) ? 2 : 1;
    const QStringView name = QStringView(argument).mid(dashes).split(u'=').front();
    for (const QtOption& o : kQtOptions)
        if (name == QLatin1String(o.name)) return &o;
    return nullptr;
}

// Qt reads its options only with the value as the next argument (and -style= besides), so
// "--platform=offscreen" is handed on as "-platform offscreen" rather than ignored.
QStringList qtArgumentsOf(const QStringList& arguments) {
    QStringList result;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const QtOption* option = i > 0 ? qtOptionOf(argument) : nullptr;
        const qsizetype assign = argument.indexOf(u'=');
        if (option && option->valueName && assign > 0) {
            result << u'-' + QString::fromLatin1(option->name) << argument.mid(assign + 1);
        } else {
            result << argument;
            // The value of "-platform xcb" is taken as it is, whatever it looks like.
            if (option && option->valueName && i + 1 < arguments.size()) result << arguments[++i];
        }
    }
    return result;
}

CommandLine failure(const QStringList& arguments, const QCommandLineParser& parser, const QString& error) {
    const QString program =
        arguments.isEmpty() ? QStringLiteral("kwintrel") : QFileInfo(arguments.first()).fileName();
    return {CommandLine::Action::Fail,
            program + QStringLiteral(": ") + error + QStringLiteral("\n\n") + parser.helpText(),
            2,
            {}};
}

CommandLine printed(const QString& text) {
    return {CommandLine::Action::Print, text, 0, {}};
}

} // namespace

CommandLine commandLineParse(const QStringList& arguments) {
    QCommandLineParser parser;
    parserSetUp(parser, false);
    if (!parser.parse(arguments)) return failure(arguments, parser, parser.errorText());
    if (parser.isSet(QStringLiteral("version")))
        return printed(App::appTitleGet() + u' ' + shortVersionString() + u'\n');
    if (parser.isSet(QStringLiteral("help-all"))) {
        QCommandLineParser all;
        parserSetUp(all, true);
        return printed(all.helpText());
    }
    if (parser.isSet(QStringLiteral("help"))) return printed(parser.helpText());
    if (!parser.positionalArguments().isEmpty())
        return failure(
            arguments, parser,
            QCoreApplication::translate("CommandLine", "Unexpected argument '%1': %2 opens no files.")
                .arg(parser.positionalArguments().first(), App::appTitleGet()));
    // Everything after "--" is positional and refused above, so every "=" left is an option's.
    return {CommandLine::Action::Run, {}, 0, qtArgumentsOf(arguments)};
}

ArgumentVector::ArgumentVector(const QStringList& arguments) : m_nArgc(int(arguments.size())) {
    for (const QString& argument : arguments)
        m_args.push_back(argument.toLocal8Bit());
    for (QByteArray& argument : m_args)
        m_argv.push_back(argument.data());
    m_argv.push_back(nullptr);
}

std::optional<int> commandLineHandle(int argc, char** argv, QStringList& qtArguments) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    CommandLine parsed = commandLineParse(arguments);
    if (parsed.action == CommandLine::Action::Run) {
        qtArguments = std::move(parsed.qtArguments);
        return std::nullopt;
    }
    // The help names the program as it was called, which Qt takes from an application object;
    // the core one needs no display.
    QCoreApplication core(argc, argv);
    // In the desktop's language, as the windows would be.
    languageInstall(QLocale::system());
    const CommandLine line = commandLineParse(core.arguments());
    const QByteArray text = line.text.toLocal8Bit();
    std::fputs(text.constData(), line.action == CommandLine::Action::Fail ? stderr : stdout);
    return line.exitCode;
}

} // namespace kw
