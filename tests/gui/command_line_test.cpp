// The window program on the command line: --help and --version need no display, and
// without a display it says what to do instead of aborting.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include "app/command_line_help.h"
#include "app/display_check.h"
#include "app/launch_options.h"

namespace varn3d {
namespace {

// Runs the built window program as a child process with every display variable removed. It checks
// the exit status, standard output and standard error for the help, version and no-display
// answers. Outcome carries one run back from WithoutDisplay. Other tests check HelpText and
// CommandLineAnswer directly, and check HasDisplay against a table of display settings.
struct Outcome {
    // Stays -1 when the program does not finish within 20 s. WithoutDisplay sets -2 for an
    // abnormal exit, so neither value can match an expected 0 or 1.
    int Status = -1;
    QString Out, Err;
};

// Runs the window program with no display in its environment.
Outcome WithoutDisplay(const QStringList& args, const QString& platform = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // All three are removed so a display inherited from the test's own environment cannot reach
    // the child.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(name);
    }
    // An empty platform leaves QT_QPA_PLATFORM unset.
    if (!platform.isEmpty()) environment.insert("QT_QPA_PLATFORM", platform);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(VARN3D_WINDOW, args);
    if (!process.waitForFinished(20000)) return {};
    Outcome run;
    run.Status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.Out = QString::fromUtf8(process.readAllStandardOutput());
    run.Err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

TEST(WindowCommandLine, AnswersWithoutADisplay) {
    struct Case {
        QStringList Args;
        int Status;
        const char* Out;  // the start of standard output; "" for none
        const char* Err;  // contained in standard error
    };
    // Help flags give status 0 even after a document argument. With no display, both an empty
    // command line and a document end with status 1 and a hint on standard error.
    const Case cases[] = {
        {{"--help"}, 0, "Usage: varn3d [DOCUMENT[||LETTERS]]", ""},
        {{"lesson.sgf||cr", "-h"}, 0, "Usage: varn3d", ""},
        {{"--version"}, 0, "varn3d " VARN3D_VERSION "\n", ""},
        {{}, 1, "", "xvfb-run -a"},
        {{"lesson.sgf||cr"}, 1, "", "no display to show the window on"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Args.join(' ').toStdString());
        const Outcome run = WithoutDisplay(c.Args);
        EXPECT_EQ(run.Status, c.Status);
        EXPECT_TRUE(c.Out[0] == '\0' ? run.Out.isEmpty() : run.Out.startsWith(c.Out))
            << run.Out.toStdString();
        EXPECT_TRUE(run.Err.contains(c.Err)) << run.Err.toStdString();
    }
    // The child's whole help output must equal HelpText(), not only its start.
    EXPECT_EQ(WithoutDisplay({"--help"}).Out.toStdString(), HelpText());
}

TEST(WindowCommandLine, HelpListsEveryOptionLetter) {
    const std::string help = HelpText();
    for (const OptionLetter& l : OptionLetters()) {
        // Each letter is expected on its own line: two spaces, the letter, two spaces, its
        // meaning, then a newline.
        EXPECT_NE(help.find(std::string("  ") + l.Letter + "  " + l.Meaning + "\n"),
                  std::string::npos)
            << l.Letter;
    }
    // A longer word that starts with --help is no option, so CommandLineAnswer gives no answer.
    EXPECT_EQ(CommandLineAnswer({"--helpful"}), std::nullopt);
    EXPECT_EQ(CommandLineAnswer({"--help||c"}), std::nullopt);  // a document of that name
}

TEST(DisplayCheck, PlatformsAndTheirDisplays) {
    struct Case {
        const char* Display;
        const char* Wayland;
        const char* Platform;
        bool Usable;
    };
    // The columns are the display, Wayland display and platform values. For example, "wayland;xcb"
    // is expected to be unusable with nothing set but usable once the display is :0, while
    // "offscreen" needs neither.
    const Case cases[] = {
        {"", "", "", false},
        {":0", "", "", true},
        {"", "wayland-0", "", true},
        {"", "", "xcb", false},
        {":99", "", "xcb", true},
        {":0", "", "wayland", false},
        {"", "wayland-1", "wayland-egl", true},
        {"", "", "offscreen", true},
        {"", "", "wayland;xcb", false},
        {":0", "", "wayland;xcb", true},
        {"", "", "xcb:nograb", false},
        {"", "", "eglfs:/dev/fb0", true},
        {"", "", ";", false},
    };
    for (const Case& c : cases) {
        const DisplayEnvironment e{c.Display, c.Wayland, c.Platform};
        EXPECT_EQ(HasDisplay(e), c.Usable) << c.Display << "|" << c.Wayland << "|" << c.Platform;
    }
}

}  // namespace
}  // namespace varn3d
