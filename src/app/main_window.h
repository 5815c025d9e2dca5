// The main window: menus, tool bars, page tabs, layer bar, side panel, hint and status
// bars around the viewport; start-up with the settings file, opening and the recent
// documents, the save question on close, and the interface texts in the three languages.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <map>
#include <string>
#include <vector>

#include "app/launch_options.h"
#include "document/language.h"
#include "document/messenger.h"
#include "document/pages.h"
#include "io/file_problem.h"
#include "io/settings_file.h"

class QComboBox;
class QLabel;
class QMenu;
class QTabBar;
class QTabWidget;

namespace varn3d {

class Autosaver;
class ButtonMenu;
class CommandWiring;
class ExportDialog;
class OrphanRecovery;
class ParameterSliders;
class PlaybackWiring;
class PropertyPage;
class SceneView;
class TransformMenu;
class ViewportInput;

class MainWindow : public QMainWindow, public Messenger, private SaveGuard {
    Q_OBJECT
  public:
    explicit MainWindow(const LaunchOptions& options, QWidget* parent = nullptr);
    ~MainWindow() override;

    Language CurrentLanguage() const { return language_; }
    void SetLanguage(Language language);
    QAction* Action(const std::string& component) const;
    // An item made elsewhere (the quick buttons) takes its texts with the others.
    void AddAction(QAction* action) { actions_[action->objectName().toStdString()] = action; }
    QMenu* Menu(const std::string& component) const;
    Document& Doc() { return document_; }
    SceneView* Viewport() { return view_; }
    ViewportInput* Input() { return input_; }
    CommandWiring* Commands() { return commands_; }
    // Where file dialogs start: the document's folder, else the last one opened.
    QString DialogFolder() const;
    ButtonMenu* Buttons() { return buttons_; }
    // Buttons and the scene motion; StopAll() before anything that moves rows.
    PlaybackWiring* Player() { return playback_; }
    // Makes page `page` (0-based) current, ending any tool first.
    void GoToPage(int page);
    // A document dropped on the window: on an empty first page it replaces the document
    // (which may be saved first); anywhere else its pages are added.
    void DropDocument(const QString& path);

    // Once the window shows: what was wrong with the settings file, then the document
    // named on the command line (a missing one gives a message and an empty document
    // named after it).
    void FinishStartUp();

    const AppSettings& Settings() const { return settings_; }
    // The scene page's defaults buttons: the live scene becomes the user's defaults in the
    // settings file, or the scene takes them back.
    void SaveUserDefaults();
    void RestoreUserDefaults();
    Autosaver* AutosaveOf() const { return autosaver_; }

    // Recovered work becomes this window's document, modified, under its own path.
    void Restore(OrphanRecovery&& orphan);

    void Show(MessageId message) override;
    void ShowWithDetail(MessageId message, const QString& detail);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    SaveAnswer AskToSave() override;
    bool Save() override;
    bool SaveAs();
    bool SaveTo(std::string path);

    void ReadStartupSettings();
    void OpenStartupDocument();
    void WriteSettingsFile();
    void ShowProblems(const std::vector<FileProblem>& problems);
    void BuildMenus();
    void BuildToolBars();
    void BuildCentre();
    void BuildLayerBar();
    void BuildSidePanel();
    void BuildStatusBar();
    void ConnectCommands();
    void ApplyLanguage();
    void ApplyCaption(const std::string& component, const QString& text);
    void ApplyHint(const std::string& component, const QString& hint);
    void CycleLanguage();
    void OpenFromDialog();
    bool OpenPath(const QString& path);
    void OpenRecent(const QString& path);
    void RememberRecent(const std::string& path, bool skipIfFirst);
    void RefreshRecentMenu();
    void NewDocument();
    void PageCommand(const std::string& component);
    void ViewPreset(char code);
    void ToggleFullScreen();
    void SceneSwitchChanged(int position, bool on);
    void DocumentReplaced();
    void EnableSceneBoxes();
    std::string PictureFolder() const;
    // Once a page is current: the first picture file it names that cannot be found.
    void ReportMissingPicture();
    void ConnectKindButtons();
    void RefreshTabs();
    void RefreshTitle();
    void RefreshPanelTitle();
    void RefreshDocumentState();
    // A change no history holds: the document counts as modified.
    void MarkChanged();
    void OpenHelp();
    void ShowAbout();
    void StartAutosave();
    void OfferRecoveredWork();
    // This window while it shows nothing of its own, else a new one.
    MainWindow* WindowForRestore();
    void DocumentSettled();

    LaunchOptions options_;
    AppSettings settings_;
    std::string settingsPath_;
    std::vector<FileProblem> settingsProblems_;  // shown once the window is up
    Document document_;
    Language language_ = Language::Simplified;
    SceneView* view_ = nullptr;
    ViewportInput* input_ = nullptr;
    TransformMenu* transforms_ = nullptr;
    ButtonMenu* buttons_ = nullptr;
    ParameterSliders* sliders_ = nullptr;
    PlaybackWiring* playback_ = nullptr;
    QTabWidget* pages_ = nullptr;  // the side panel's object and scene pages
    PropertyPage* properties_ = nullptr;
    QTabBar* tabs_ = nullptr;
    QLabel* hint_ = nullptr;
    QComboBox* objectKinds_ = nullptr;
    CommandWiring* commands_ = nullptr;
    QString panelCaption_;  // the side panel's title when no frame rate is shown
    std::map<std::string, QAction*> actions_;
    std::map<std::string, QMenu*> menus_;
    std::vector<QAction*> recentActions_;  // the separator and the recent documents
    Autosaver* autosaver_ = nullptr;       // none in read-only mode
    ExportDialog* export_ = nullptr;       // made when first asked for
};

}  // namespace varn3d
