#pragma once
// The one seam through which the programs show modal dialogs. In normal running each call
// shows the desktop's dialog through the presenter the program installed at start
// (platform/widgets/DesktopDialogs.h), so the window-free layers ask without linking a widget;
// while a DialogScript is active (tests), calls are answered from the script and recorded, so no
// test ever waits on a modal window. The print dialogs live with the printer, in
// platform/widgets/PrintDialogs.h.

#include "platform/Colour.h"

#include <QString>

#include <deque>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace platform {

// A message dialog: a message, an explanation, an icon and up to three buttons.
struct MessageDialogSpec
{
    enum Icon { Note = 0, Caution = 1, Stop = 2 };

    QString message;
    QString explanation;
    int icon = Note;
    QString actionCaption = QStringLiteral("OK");
    bool cancelVisible = false;
    QString cancelCaption;
    bool alternateVisible = false;
    QString alternateCaption;
};

// An open or save dialog for one file.
struct FileDialogSpec
{
    enum Kind { Open, Save };

    Kind kind = Open;
    QString title;
    QString prompt;
    QString initialPath;   // a folder, or a file whose folder the dialog starts in
    QString filter;        // a QFileDialog name filter, e.g. "Crosswords (*.qz5 *.qzw)"
    QString suggestedName; // save dialogs: the name offered
};

// Which button dismissed a message dialog.
enum MessageResult { MessageNone = 0, MessageAction = 1, MessageCancel = 2, MessageAlternate = 3 };

class Dialogs
{
public:
    // Shows the dialog application-modal and returns the button that dismissed it.
    static int showMessage(const MessageDialogSpec &spec);
    // The framework's simple message box: one text and an "OK" button.
    static void showSimpleMessage(const QString &text);
    // The system beep.
    static void beep();
    // File dialogs: the chosen file's absolute path, or an empty string when cancelled.
    static QString getOpenFile(const FileDialogSpec &spec);
    static QString getSaveFile(const FileDialogSpec &spec);
    // The colour picker, titled with the prompt and starting at the colour given: the colour
    // chosen, or nothing when cancelled.
    static std::optional<Colour> getColour(const QString &prompt, const Colour &start);
};

// What shows the dialogs on the desktop when no script answers them. Each program installs
// one (platform::DesktopDialogs) for the length of its run.
class DialogPresenter
{
public:
    virtual ~DialogPresenter() = default;
    virtual int showMessage(const MessageDialogSpec &spec) = 0;
    virtual void showSimpleMessage(const QString &text) = 0;
    virtual void beep() = 0;
    // A file dialog of the kind spec.kind names: the chosen file's absolute path, or empty.
    virtual QString runFileDialog(const FileDialogSpec &spec) = 0;
    // The colour picker: the colour chosen, or nothing when cancelled.
    virtual std::optional<Colour> pickColour(const QString &prompt, const Colour &start) = 0;

    // The presenter in use (null: none installed); installing null removes it.
    static DialogPresenter *installed();
    static void install(DialogPresenter *presenter);
};

// A print dialog's scripted answer: print to the PDF file at pdfPath (empty: cancel), every
// page or (both given) the pages fromPage to toPage.
struct ScriptedPrint
{
    QString pdfPath;
    int fromPage = 0;
    int toPage = 0;
};

// While an instance lives, dialogs are answered from it instead of being shown. Scripts nest:
// the newest one answers. Unscripted message dialogs answer with their action button.
class DialogScript
{
public:
    DialogScript();
    ~DialogScript();
    DialogScript(const DialogScript &) = delete;
    DialogScript &operator=(const DialogScript &) = delete;

    static DialogScript *active();

    // Queues the answer for the next message dialog: a result code (0-3) or a button caption.
    void answerMessage(int result);
    void answerMessage(const QString &caption);

    // Queues the file chosen in the next file dialog; an empty path cancels it. Unscripted file
    // dialogs are cancelled.
    void answerFile(const QString &path);
    // Runs action once, while the next file dialog is up: what the desktop may do meanwhile
    // (a window coming to the front).
    void whileNextFileDialog(std::function<void()> action);

    // Queues the colour chosen in the next colour picker, or its cancel. Unscripted pickers are
    // cancelled.
    void answerColour(const Colour &colour);
    void cancelColour();

    // Every message dialog shown while this script was active, simple boxes included
    // (a simple box is recorded with its text as the message).
    const std::vector<MessageDialogSpec> &messages() const { return messages_; }
    const std::vector<FileDialogSpec> &fileDialogs() const { return fileDialogs_; }
    int beeps() const { return beeps_; }
    // The prompt of every colour picker shown.
    const std::vector<QString> &colourPrompts() const { return colourPrompts_; }
    void clear();

    // Queues the answer for the next print dialog: print to the PDF file at pdfPath, every page
    // or (both given) the pages fromPage to toPage. Unscripted print dialogs are cancelled.
    void answerPrint(const QString &pdfPath, int fromPage = 0, int toPage = 0);
    void cancelPrint();
    // Runs action once, while the next print dialog is up (a window coming to the front).
    void whileNextPrintDialog(std::function<void()> action);
    // Queues the answer for the next page-setup dialog: confirmed (the printer left as it was)
    // or cancelled. Unscripted page-setup dialogs are confirmed.
    void answerPageSetup(bool confirmed);
    // How many print and page-setup dialogs were shown.
    int printDialogs() const { return printDialogs_; }
    int pageSetupDialogs() const { return pageSetupDialogs_; }

    // Used by Dialogs and the print dialogs.
    int takeMessageAnswer(const MessageDialogSpec &spec);
    void recordSimpleMessage(const QString &text);
    void recordBeep() { ++beeps_; }
    QString takeFileAnswer(const FileDialogSpec &spec);
    std::optional<Colour> takeColourAnswer(const QString &prompt);
    ScriptedPrint takePrintAnswer(); // unscripted: a cancel
    bool takePageSetupAnswer();

private:
    DialogScript *previous_ = nullptr;
    std::deque<std::variant<int, QString>> messageAnswers_;
    std::vector<MessageDialogSpec> messages_;
    std::deque<QString> fileAnswers_;
    std::function<void()> whileFileDialog_;
    std::vector<FileDialogSpec> fileDialogs_;
    int beeps_ = 0;
    std::deque<std::optional<Colour>> colourAnswers_;
    std::vector<QString> colourPrompts_;
    std::deque<ScriptedPrint> printAnswers_;
    std::function<void()> whilePrintDialog_;
    int printDialogs_ = 0;
    std::deque<bool> pageSetupAnswers_;
    int pageSetupDialogs_ = 0;
};

} // namespace platform
