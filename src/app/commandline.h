#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kw {

// What the command line asks of the program. Kwintrel opens no documents and keeps no settings:
// besides the window system's own options it knows only --help, --help-all and --version.
struct CommandLine {
    enum class Action { Run, Print, Fail };
    Action action = Action::Run;
    // What to print: on standard output for Print, with the usage on standard error for Fail.
    QString text;
    int exitCode = 0;
    // For Run: the arguments for the GUI application object, Qt's options written as Qt reads
    // them ("-platform offscreen" for "--platform=offscreen").
    QStringList qtArguments;
};

// An argument vector for the GUI application object, valid as long as this object.
class ArgumentVector {
public:
    explicit ArgumentVector(const QStringList& arguments);
    int& argc() { return m_nArgc; }
    char** argv() { return m_argv.data(); }

private:
    std::vector<QByteArray> m_args;
    std::vector<char*> m_argv;
    int m_nArgc = 0;
};

// Reads the arguments (the program's path first). Needs no application object and no display;
// the usage line names the program as it was called when an application object exists.
CommandLine commandLineParse(const QStringList& arguments);

// Runs before the GUI application object exists, so that --help and --version answer where no
// display is available: prints what the command line asks for and returns the exit code, or
// returns nothing and the arguments for the application object when the program is to start.
std::optional<int> commandLineHandle(int argc, char** argv, QStringList& qtArguments);

} // namespace kw
