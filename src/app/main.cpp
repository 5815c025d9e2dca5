// varn3d: the window. Start-up creates the window with its OpenGL viewport, reads the
// settings, applies the interface language, shows the window and opens the document
// named on the command line.
#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <string_view>

#include "app/launch_options.h"
#include "app/main_window.h"
#include "app/scene_view.h"
#include "io/recovery_file.h"
#include "io/settings_file.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        varn3d::AppSettings settings;
        varn3d::ReadSettings(varn3d::SettingsPathFromEnvironment(), settings);
        std::puts(varn3d::RecoveryFolderLine(settings.InterfaceLanguage).c_str());
        return 0;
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
