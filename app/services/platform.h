// Seams to the outside world. Every window and command reaches the system only
// through these interfaces; main() builds the Qt implementations, tests build fakes.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace korvel {

inline const QString ProgramTitle = QStringLiteral("Korvel");

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgResult { Ok, Cancel, Yes, No };

// Message and input boxes. An empty caption means the program's title.
class Prompts {
public:
    virtual ~Prompts() = default;
    // defaultButton: 0 = first button, 1 = second, 2 = third.
    virtual MsgResult messageBox(const QString& text, MsgButtons buttons = MsgButtons::Ok,
                                 MsgIcon icon = MsgIcon::None, const QString& caption = {},
                                 int defaultButton = 0) = 0;
    // std::nullopt when the user cancelled or closed the box.
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& caption = {},
                                            const QString& defaultText = {}) = 0;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    virtual void clear() = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

// The printer object: set the font, print texts, end the document.
// Failures (no printer, a failed job) throw Failure 482 "Printer error".
class Printer {
public:
    virtual ~Printer() = default;
    virtual void setFontName(const QString& name) = 0;
    virtual void setBold(bool bold) = 0;
    virtual void setFontSize(double points) = 0;
    virtual void setColor(std::uint32_t bgr) = 0; // 0x00BBGGRR
    virtual void printText(const QString& text) = 0;
    virtual void endDoc() = 0;
    // Whether the system has a printer at all; without one a job can still go
    // to a PDF file.
    virtual bool hasPrinter() const = 0;
    // The next jobs go to this PDF file; an empty name sends them to the printer again.
    virtual void setOutputFile(const QString& pdfFile) = 0;
};

// Requests to the system's common dialogs (the backend of CdlgEx).
struct FileDialogRequest {
    QObject* owner = nullptr;
    QString title;
    QStringList filters; // Qt filter strings, e.g. "Text files (*.txt)"
    int filterIndex = 0; // 0-based
    QString fileName;    // initial file (full path or name)
    QString initialDir;
    QString defaultExt;
    std::uint32_t flags = 0;
};

struct FontChoice {
    QString faceName;
    int pointSizeTenths = 0; // 105 = 10.5 points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::uint32_t color = 0; // 0x00BBGGRR
};

struct ColorRequest {
    QObject* owner = nullptr;
    std::uint32_t initial = 0; // 0x00BBGGRR
    bool preselect = false;    // CC_RGBINIT
    bool fullOpen = false;     // CC_FULLOPEN
    bool preventFullOpen = false;
};

class SystemDialogs {
public:
    virtual ~SystemDialogs() = default;
    virtual std::optional<QString> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFile(const FileDialogRequest& request) = 0;
    virtual std::optional<std::uint32_t> chooseColor(const ColorRequest& request) = 0;
    virtual std::optional<FontChoice> chooseFont(QObject* owner, const FontChoice& initial) = 0;
    virtual bool choosePrinter(QObject* owner) = 0;
    virtual std::optional<QString> chooseFolder(QObject* owner, const QString& prompt,
                                                const QString& root) = 0;
};

// Shell services. Each returns false when the service is not available here.
class Shell {
public:
    virtual ~Shell() = default;
    virtual bool openUrl(const QString& url) = 0; // browser or mail program
    virtual bool showShutDownDialog() = 0;        // the desktop's own leave dialog
    virtual bool startSystemInformation() = 0;    // the desktop's system information program
    virtual bool showFindFiles() = 0;             // the file manager
    virtual void messageBeep(std::uint32_t type) = 0;
    virtual void beep(int frequencyHz, int durationMs) = 0;
};

// Everything main() hands to the windows. Not owned here.
struct Platform {
    Prompts* prompts = nullptr;
    Clipboard* clipboard = nullptr;
    Clock* clock = nullptr;
    Printer* printer = nullptr;
    SystemDialogs* dialogs = nullptr;
    Shell* shell = nullptr;
};

} // namespace korvel
