// Pennic: puts one icon with a tooltip into the desktop's notification area on
// request and reports mouse actions on it as events.
//
// A host places the control on a window, sets TextToolTip and Icon (or reads
// them from its stored properties), calls Create to show the icon and Destroy
// to remove it, and connects to the click signals. Destroying the control
// removes any icon it shows.
#pragma once

#include "notify_record.h"
#include "pennic_export.h"
#include "pennic_members.h"
#include "pennic_prompts.h"
#include "tray_backend.h"

#include <QEventLoopLocker>
#include <QIcon>
#include <QMetaMethod>
#include <QVariant>
#include <QWidget>
#include <memory>

class QLabel;
class QMenu;

namespace korvel {

class PENNIC_EXPORT Pennic : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString TextToolTip READ TextToolTip WRITE setTextToolTip)
    Q_PROPERTY(QIcon Icon READ Icon WRITE setIcon)
    Q_PROPERTY(bool ErrorMessage READ ErrorMessage WRITE setErrorMessage)

public:
    // Mouse message numbers carried by MouseMsg.
    enum Msg {
        WM_MOUSEMOVE = 0x200,
        WM_LBUTTONDBLCLK = 0x203,
        WM_LBUTTONDOWN = 0x201,
        WM_LBUTTONUP = 0x202,
        WM_RBUTTONDBLCLK = 0x206,
        WM_RBUTTONDOWN = 0x204,
        WM_RBUTTONUP = 0x205,
    };
    Q_ENUM(Msg)

    static inline const QString FailureText =
        QStringLiteral("Incorrect Pennic.Metods sequence or Pennic.Icon not ICON");
    static inline const QString Title = QStringLiteral("Pennicor Control");
    static inline const QString Description =
        QStringLiteral("Pennic.OCX - Add icon to the taskbar notification area");
    static inline const QString FreshToolTip = QStringLiteral("Pennicor (Pennic.OCX)");
    static inline const QString StoredToolTipDefault = QStringLiteral("Pennicor");

    // The desktop's notification area and Qt's message boxes.
    explicit Pennic(QWidget* parent = nullptr);
    // prompts may be null: Qt's message boxes then.
    Pennic(std::unique_ptr<TrayBackend> backend, std::unique_ptr<PennicPrompts> prompts,
           QWidget* parent = nullptr);
    ~Pennic() override;

    QString TextToolTip() const;
    // The shown icon's tooltip follows at the next Create or Modify.
    void setTextToolTip(const QString& text);
    QIcon Icon() const;
    // The record takes the picture at once; the shown icon at the next Create or Modify.
    void setIcon(const QIcon& icon);
    bool ErrorMessage() const { return errorMessage_; }
    void setErrorMessage(bool on);

    // Non-zero on success. Create and Modify report a failure only when
    // ErrorMessage is on; Destroy always does.
    int Create();
    int Modify();
    int Destroy();
    void ShowAbout();

    // Whether Create could show an icon now (there is a notification area).
    bool AreaAvailable() const;
    // The menu that notification areas which draw the icon's menu themselves
    // (StatusNotifierItem hosts) show on a right click, with the menu's own
    // items; areas that report clicks (XEmbed trays) never show it, the host
    // gets RightClick there. Takes effect at the next Create.
    void setTrayMenu(QMenu* menu);

    // The host's stored properties: keys "TextToolTip", "Icon" (a QIcon or
    // QPixmap) and "ErrorMessage". Writing leaves out values equal to their
    // defaults, as reading supplies them.
    void ReadProperties(const QVariantMap& bag);
    void WriteProperties(QVariantMap& bag) const;

    // Late binding by dispatch id: methods are called and properties read with
    // no arguments; a property given one argument is set. An unknown id or a
    // wrong argument count gives an invalid QVariant.
    QVariant invoke(int dispid, const QVariantList& args = {});
    // The signal that stands for an event's dispatch id, invalid when unknown.
    static QMetaMethod eventSignal(int dispid);

    const NotifyRecord& record() const { return record_; }
    bool busy() const { return busy_; }
    int lastMouseMessage() const { return lastMessage_; }
    QLabel* iconLabel() const { return iconLabel_; }

    // The library's own 32x32 icon.
    static QIcon defaultIcon();

signals:
    void LeftClick();
    void RightClick();
    void MouseMsg(int Msg);
    void LeftDblClick();
    void RightDblClick();
    // A property was set: the host should store its properties again.
    void propertyChanged(const QString& name);

private:
    void onNotification(int message);
    int notify(bool (TrayBackend::*operation)(const NotifyRecord&));
    void applyPicture(const QIcon& icon);
    void fail();

    std::unique_ptr<TrayBackend> backend_;
    std::unique_ptr<PennicPrompts> prompts_;
    QLabel* iconLabel_ = nullptr;
    QIcon picture_;
    NotifyRecord record_;
    bool errorMessage_ = false;
    bool busy_ = false;
    int lastMessage_ = 0;
    // While the icon shows, it is the way back to a hidden window: closing the
    // last visible window (a message box, say) must not end the program then.
    std::unique_ptr<QEventLoopLocker> shownLock_;
};

} // namespace korvel
