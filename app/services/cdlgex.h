// The program's services object: common dialogs, shell services and the error
// message. Each window that needs dialogs owns one; all properties keep their
// values between calls, so a dialog starts from what the previous one chose.
#pragma once

#include "services/failure_report.h"
#include "services/platform.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>

namespace korvel {

class CdlgEx : public FailureReporter {
public:
    CdlgEx(const Platform& platform, QString programFolder);

    bool Cancel = false;
    QString Mail;
    QString Url;
    bool CancelError = false;
    QObject* owner = nullptr; // the window the dialogs go over
    std::int32_t flags = 0;
    QString DialogTitle;
    QString DialogPrompt;
    QString AppName;
    int icon = 0;
    bool Bold = false;
    QString FontName;
    int FontSize = 0;
    bool Italic = false;
    bool StrikeThru = false;
    bool Underline = false;
    QString DefaultExt;
    QString FileName;
    QString FileTitle;
    QString Filter;
    int FilterIndex = 0;
    QString InitDir;
    int HelpCommand = 0;
    QString HelpFile;
    int HelpKey = 0;
    std::uint32_t RGBResult = 0; // 0x00BBGGRR

    // Opens the desktop's own leave dialog; says so in a message when there is none.
    void ShowShutDown();
    QString ShowFolder(const QString& topFolder);
    void ShowOpen();
    void ShowSave();
    void ShowHelp();
    void ShowColor();
    void ShowFont();
    void ShowPrinter();
    void ShowUrl(QObject* window = nullptr);
    void ShowMail(QObject* window = nullptr);
    void Sound(int freq, int time);
    void MsgBeep(std::uint32_t beepType);
    // Shows the failure and appends it to error.txt under the procedure's name.
    void writeerror(int number, const QString& description, const QString& procedure) override;
    // Never formats: answers -1, the service's error result.
    int ShowFormat(int drive, int capacity, int formatType);
    void ShowFindFiles();

    // The request the next file dialog would get; exposed so the mapping can be checked.
    FileDialogRequest PrepareFileDialog() const;

    const QString& programFolder() const { return programFolder_; }

private:
    void cancelled();
    void fileChosen(const std::optional<QString>& chosen);

    Platform platform_;
    QString programFolder_;
};

} // namespace korvel
