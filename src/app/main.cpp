// varn3d: the window. Start-up answers --help and --version and makes sure there is a
// display, then creates the window with its OpenGL viewport, reads the settings, applies
// the interface language, shows the window and opens the document named on the command
// line.
#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line_help.h"
#include "app/display_check.h"
#include "app/launch_options.h"
#include "app/main_window.h"
#include "app/scene_view.h"
#include "io/recovery_file.h"
#include "io/settings_file.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (const auto answer = varn3d::CommandLineAnswer(arguments)) {
        std::fputs(answer->c_str(), stdout);
        return 0;
    }
    if (!varn3d::HasDisplay(varn3d::DisplayEnvironmentOf(arguments))) {
        std::fputs(varn3d::NoDisplayMessage().c_str(), stderr);
        return 1;
    }
    varn3d::UseViewportFormat();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Varn3D");
    // One argument, as the document path with its options; more are joined back.
    const QStringList args = QApplication::arguments().mid(1);
    const varn3d::LaunchOptions options = varn3d::ParseLaunchOptions(args.join(' ').toStdString());
    varn3d::MainWindow window(options);
    window.show();
    window.FinishStartUp();
    return app.exec();
}
