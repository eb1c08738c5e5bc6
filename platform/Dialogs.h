#pragma once
// The one seam through which the programs show modal dialogs. In normal running each call
// shows the desktop's dialog; while a DialogScript is active (tests), calls are answered from
// the script and recorded, so no test ever waits on a modal window.

#include <QString>

#include <deque>
#include <variant>
#include <vector>

class QPrinter;
class QWidget;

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

    // The print dialog for the printer, offering a page range: modal within the parent when one
    // is given, else on its own (attached to no window). True when the user confirmed: the
    // printer then holds the choice of printer, paper, output file and page range (a "to" page
    // of 0 meaning every page).
    static bool showPrintDialog(QPrinter &printer, QWidget *parent = nullptr);
    // The page-setup dialog for the printer, attached to the parent (none: on its own); the
    // printer keeps what the dialog leaves in it. True when the user confirmed it.
    static bool showPageSetupDialog(QPrinter &printer, QWidget *parent);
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

    // Every message dialog shown while this script was active, simple boxes included
    // (a simple box is recorded with its text as the message).
    const std::vector<MessageDialogSpec> &messages() const { return messages_; }
    const std::vector<FileDialogSpec> &fileDialogs() const { return fileDialogs_; }
    int beeps() const { return beeps_; }
    void clear();

    // Queues the answer for the next print dialog: print to the PDF file at pdfPath, every page
    // or (both given) the pages fromPage to toPage. Unscripted print dialogs are cancelled.
    void answerPrint(const QString &pdfPath, int fromPage = 0, int toPage = 0);
    void cancelPrint();
    // Queues the answer for the next page-setup dialog: confirmed (the printer left as it was)
    // or cancelled. Unscripted page-setup dialogs are confirmed.
    void answerPageSetup(bool confirmed);
    // How many print and page-setup dialogs were shown.
    int printDialogs() const { return printDialogs_; }
    int pageSetupDialogs() const { return pageSetupDialogs_; }

    // Used by Dialogs.
    int takeMessageAnswer(const MessageDialogSpec &spec);
    void recordSimpleMessage(const QString &text);
    void recordBeep() { ++beeps_; }
    QString takeFileAnswer(const FileDialogSpec &spec);
    bool takePrintAnswer(QPrinter &printer);
    bool takePageSetupAnswer();

private:
    struct PrintAnswer
    {
        QString pdfPath; // empty: cancel
        int fromPage = 0;
        int toPage = 0;
    };

    DialogScript *previous_ = nullptr;
    std::deque<std::variant<int, QString>> messageAnswers_;
    std::vector<MessageDialogSpec> messages_;
    std::deque<QString> fileAnswers_;
    std::vector<FileDialogSpec> fileDialogs_;
    int beeps_ = 0;
    std::deque<PrintAnswer> printAnswers_;
    int printDialogs_ = 0;
    std::deque<bool> pageSetupAnswers_;
    int pageSetupDialogs_ = 0;
};

} // namespace platform
