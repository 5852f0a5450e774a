// The command line: a table of argument lists through the parser, then the real program run
// without any display, as a user would call it from a terminal or a package's post-install check.
#include "app/app.h"
#include "app/commandline.h"
#include "platform/versioninfo.h"

#include <QProcess>
#include <QTest>

using Action = kw::CommandLine::Action;
// Test columns keep their values as meta types, and this declares the enum as one, for the Action
// column that parse_data fills and parse fetches.
Q_DECLARE_METATYPE(Action)

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    // Each row streams its values in the order of the columns, with exactly their types. The
    // arguments leave out the program's own name, which parse puts in front.
    void parse_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QStringList>("texts");  // each must appear in the output
        QTest::addColumn<QStringList>("absent"); // none may appear
        // The newline belongs to the expected text, so a row fails if anything follows the version
        // number on its line.
        const QString version = QStringLiteral("Kwintrel ") + kw::shortVersionString() + u'\n';
        const QStringList none;
        QTest::newRow("nothing") << QStringList{} << Action::Run << none << none;
        QTest::newRow("--version") << QStringList{"--version"} << Action::Print << QStringList{version}
                                   << none;
        QTest::newRow("-v") << QStringList{"-v"} << Action::Print << QStringList{version} << none;
        // The Qt options are accepted but only --help-all lists them.
        QTest::newRow("--help") << QStringList{"--help"} << Action::Print
                                << QStringList{"Usage:", "--version", "--help-all", "mechanics"}
                                << QStringList{"-platform", "-style"};
        QTest::newRow("-h") << QStringList{"-h"} << Action::Print << QStringList{"--version"} << none;
        QTest::newRow("--help-all") << QStringList{"--help-all"} << Action::Print
                                    << QStringList{"--version", "-platform <platformName[:options]>",
                                                   "-style <style>", "-reverse", "-display <display>"}
                                    << none;
        // Mixes the accepted forms: a value as the next argument, a value after "=", a switch
        // without value, and one or two dashes. Nothing is printed and the program goes on to run.
        QTest::newRow("Qt options") << QStringList{"-platform",         "offscreen",  "--style=fusion",
                                                   "-reverse",          "-name",      "kw",
                                                   "--qwindowgeometry", "600x400+0+0"}
                                    << Action::Run << none << none;
        // A value that looks like an option belongs to the option before it, as Qt reads it.
        QTest::newRow("title --help")
            << QStringList{"-qwindowtitle", "--help"} << Action::Run << none << none;
        // The message names an unknown option without its dashes: "--frobnicate" is reported as
        // 'frobnicate', "-x" as 'x'.
        QTest::newRow("unknown") << QStringList{"--frobnicate"} << Action::Fail
                                 << QStringList{"Unknown option 'frobnicate'", "Usage:", "--version"} << none;
        QTest::newRow("unknown short")
            << QStringList{"-x"} << Action::Fail << QStringList{"Unknown option 'x'", "Usage:"} << none;
        // The wrong option wins over the valid one before it: the action is Fail, not Print.
        QTest::newRow("unknown beside --version")
            << QStringList{"--version", "--frobnicate"} << Action::Fail << QStringList{"frobnicate"} << none;
        // Here, and for a value on a switch, the message quotes the option with its dashes as
        // typed.
        QTest::newRow("missing value") << QStringList{"-platform"} << Action::Fail
                                       << QStringList{"Missing value after '-platform'", "Usage:"} << none;
        QTest::newRow("value on a switch") << QStringList{"--reverse=yes"} << Action::Fail
                                           << QStringList{"Unexpected value after '--reverse'"} << none;
        // The program takes no plain arguments, so a file name is an error and not something to
        // open.
        QTest::newRow("a file") << QStringList{"motion.kw"} << Action::Fail
                                << QStringList{"Unexpected argument 'motion.kw'", "Usage:"} << none;
        // After "--" nothing is read as an option, so "--help" becomes a plain argument and is
        // refused like a file name.
        QTest::newRow("after --") << QStringList{"--", "--help"} << Action::Fail
                                  << QStringList{"Unexpected argument '--help'"} << none;
    }

    void parse() {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, absent);
        // The parser expects the whole argument list with the program's path first, as main
        // receives it.
        const kw::CommandLine line = kw::commandLineParse(QStringList{"/usr/bin/kwintrel"} + arguments);
        QCOMPARE(line.action, action);
        // Only Fail has a nonzero exit code, 2; Run and Print both carry 0.
        QCOMPARE(line.exitCode, action == Action::Fail ? 2 : 0);
        // Run must bring no text, and Print and Fail must bring some.
        QCOMPARE(line.text.isEmpty(), action == Action::Run);
        if (action == Action::Fail) QVERIFY2(line.text.startsWith("kwintrel: "), qPrintable(line.text));
        // The failure message holds the text looked for and the whole output, since a plain false
        // would not show what was printed.
        for (const QString& text : texts)
            QVERIFY2(line.text.contains(text), qPrintable(text + "\n" + line.text));
        for (const QString& text : absent)
            QVERIFY2(!line.text.contains(text), qPrintable(text + "\n" + line.text));
    }

    // Qt reads its options only with the value as the next argument: the arguments it gets are
    // written so, whatever form the parser accepted.
    void qtArguments_data() {
        // The second column also leaves out the program's name; qtArguments adds it to both lists.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("qtArguments");
        QTest::newRow("as Qt writes them")
            << QStringList{"-platform", "xcb", "-reverse"} << QStringList{"-platform", "xcb", "-reverse"};
        // Only an option joined to its value by "=" is rewritten: "--platform=offscreen" becomes
        // "-platform" and "offscreen", with one dash. "--reverse" has no value and keeps both
        // dashes.
        QTest::newRow("with =") << QStringList{"--platform=offscreen", "-style=fusion", "--reverse"}
                                << QStringList{"-platform", "offscreen", "-style", "fusion", "--reverse"};
        // "--style=x" is the title's value here and passes unsplit. "-platform=a=b" is cut at its
        // first "=", which leaves "a=b" as the value.
        QTest::newRow("= in a value") << QStringList{"-qwindowtitle", "--style=x", "-platform=a=b"}
                                      << QStringList{"-qwindowtitle", "--style=x", "-platform", "a=b"};
        // The empty value stays as an element of its own; without it Qt would find nothing after
        // "-platform", or take the next argument as its value.
        QTest::newRow("empty value") << QStringList{"--platform="} << QStringList{"-platform", ""};
    }

    void qtArguments() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, qtArguments);
        const QString program = QStringLiteral("/usr/bin/kwintrel");
        const kw::CommandLine line = kw::commandLineParse(QStringList{program} + arguments);
        QCOMPARE(line.action, Action::Run);
        QCOMPARE(line.qtArguments, QStringList{program} + qtArguments);
        // The vector handed to the application object holds the same, null-terminated.
        kw::ArgumentVector vector(line.qtArguments);
        // argc counts the arguments without the closing null pointer, which is then found at
        // argv[argc], as in the arguments of main.
        QCOMPARE(vector.argc(), line.qtArguments.size());
        for (int i = 0; i < vector.argc(); ++i)
            QCOMPARE(QString::fromLocal8Bit(vector.argv()[i]), line.qtArguments[i]);
        QCOMPARE(vector.argv()[vector.argc()], nullptr);
    }

    // The program itself, with no display and the X11 platform asked for: --help and --version
    // must answer without the GUI application object, which would abort here.
    void programWithoutDisplay_data() {
        // "out" and "err" are pieces the two streams must contain; an empty one means that stream
        // must stay empty.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("--version") << QStringList{"--version"} << 0
                                   << QStringLiteral("Kwintrel ") + kw::shortVersionString() + u'\n'
                                   << QString();
        // The usage line must show the path by which the program was started.
        QTest::newRow("--help") << QStringList{"--help"} << 0 << QStringLiteral("Usage: ") + KW_PROGRAM
                                << QString();
        QTest::newRow("--help-all") << QStringList{"--help-all"} << 0 << QStringLiteral("-platform")
                                    << QString();
        // Pins the layout too: the message, a blank line, then the usage.
        QTest::newRow("unknown") << QStringList{"--frobnicate"} << 2 << QString()
                                 << QStringLiteral("kwintrel: Unknown option 'frobnicate'.\n\nUsage: ");
        // The platform option itself is valid, yet the unknown one must be reported before that
        // platform is loaded.
        QTest::newRow("Qt option, unknown") << QStringList{"-platform", "xcb", "--frobnicate"} << 2
                                            << QString() << QStringLiteral("Unknown option 'frobnicate'");
    }

    void programWithoutDisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QProcess program;
        // The child keeps the rest of this environment, such as library paths, and loses only what
        // could give it a display or another platform.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(name);
        env.insert("QT_QPA_PLATFORM", "xcb");
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(KW_PROGRAM), arguments);
        // False also when the program could not be started, so a wrong path ends the test here.
        QVERIFY(program.waitForFinished(30000));
        const QString stdOut = QString::fromLocal8Bit(program.readAllStandardOutput());
        const QString stdErr = QString::fromLocal8Bit(program.readAllStandardError());
        // Checked before the exit code, which means something only after a normal exit; an abort
        // counts as a crash.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == exitCode, qPrintable(stdOut + stdErr));
        if (out.isEmpty())
            QVERIFY2(stdOut.isEmpty(), qPrintable(stdOut));
        else
            QVERIFY2(stdOut.contains(out), qPrintable(stdOut));
        if (err.isEmpty())
            QVERIFY2(stdErr.isEmpty(), qPrintable(stdErr));
        else
            QVERIFY2(stdErr.contains(err), qPrintable(stdErr));
    }
};

// Makes the application object and runs the slots. The moc file is included because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
