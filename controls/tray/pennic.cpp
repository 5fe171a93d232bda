/*
 * Keeps a notification record in step with a picture label and hands it to a tray backend, which
 * shows, changes or removes the icon. The label's tooltip is the stored tooltip text and is copied
 * into the record just before an add or modify. Mouse messages come back through the sink set in
 * the constructor and leave as signals, with a busy flag holding back nested click signals. A host
 * can also reach the members by dispatch id, and load or save the properties as a map.
 */
#include "pennic.h"

#include "pennic_about.h"
#include "system_tray_backend.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScopeGuard>

namespace korvel {

namespace {

// A twip is 1/1440 inch, so 60 twips make 4 pixels at 96 dpi.
constexpr int MarginTwips = 60;
constexpr int IconSide = 32;

// Matches the exact stored type and converts nothing else: a file name or an invalid QVariant
// gives a null icon, which SystemTrayBackend refuses to add.
QIcon iconFromVariant(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<QIcon>())
        return value.value<QIcon>();
    if (value.metaType() == QMetaType::fromType<QPixmap>())
        return QIcon(value.value<QPixmap>());
    if (value.metaType() == QMetaType::fromType<QImage>())
        return QIcon(QPixmap::fromImage(value.value<QImage>()));
    return {};
}

} // namespace

Pennic::Pennic(QWidget* parent) : Pennic(std::make_unique<SystemTrayBackend>(), nullptr, parent) {}

Pennic::Pennic(std::unique_ptr<TrayBackend> backend, std::unique_ptr<PennicPrompts> prompts,
               QWidget* parent)
    : QWidget(parent), backend_(std::move(backend)), prompts_(std::move(prompts)) {
    if (!prompts_)
        prompts_ = std::make_unique<QtPennicPrompts>();
    setObjectName(QStringLiteral("Pennic"));

    // No background of its own: the picture shows the host's background colour.
    iconLabel_ = new QLabel(this);
    iconLabel_->setObjectName(QStringLiteral("Picture1"));
    iconLabel_->setToolTip(FreshToolTip);

    record_.window = iconLabel_;
    applyPicture(defaultIcon());
    record_.tip = fitTip(iconLabel_->toolTip());

    // The sink captures this control, so the destructor has to clear it.
    backend_->setSink([this](int message) { onNotification(message); });
}

Pennic::~Pennic() {
    // The icon must never outlive its control; nothing to report at this point.
    backend_->remove(record_);
    backend_->setSink({});
}

QString Pennic::TextToolTip() const {
    return iconLabel_->toolTip();
}

void Pennic::setTextToolTip(const QString& text) {
    iconLabel_->setToolTip(text);
    emit propertyChanged(QStringLiteral("TextToolTip"));
}

QIcon Pennic::Icon() const {
    return picture_;
}

void Pennic::setIcon(const QIcon& icon) {
    applyPicture(icon);
    emit propertyChanged(QStringLiteral("Icon"));
}

void Pennic::setErrorMessage(bool on) {
    errorMessage_ = on;
    emit propertyChanged(QStringLiteral("ErrorMessage"));
}

// Emits no propertyChanged, so the constructor and ReadProperties can use it without asking the
// host to store again.
void Pennic::applyPicture(const QIcon& icon) {
    picture_ = icon;
    record_.icon = icon;

    // A null icon, or one that lists no sizes, keeps the 32x32 side, so the control never shrinks
    // to nothing.
    QSize side(IconSide, IconSide);
    if (!icon.isNull() && !icon.availableSizes().isEmpty())
        side = icon.availableSizes().constFirst();
    iconLabel_->setPixmap(icon.isNull() ? QPixmap() : icon.pixmap(side));

    // The surface is the picture with a small margin around it.
    const int margin = qRound(MarginTwips * logicalDpiX() / 1440.0);
    // With a 32x32 picture at 96 dpi the margin is 4: the label sits at (2, 2) and the control is
    // fixed at 36x36.
    iconLabel_->setGeometry(margin / 2, margin / 2, side.width(), side.height());
    setFixedSize(side.width() + margin, side.height() + margin);
}

// Takes the backend's add or modify as a member pointer, so both send a freshly cut tooltip.
int Pennic::notify(bool (TrayBackend::*operation)(const NotifyRecord&)) {
    record_.tip = fitTip(iconLabel_->toolTip());
    return ((*backend_).*operation)(record_) ? 1 : 0;
}

int Pennic::Create() {
    const int result = notify(&TrayBackend::add);
    // A failed Create leaves an existing lock alone: the icon from an earlier Create may still be
    // showing.
    if (result != 0 && !shownLock_)
        shownLock_ = std::make_unique<QEventLoopLocker>();
    if (result == 0 && errorMessage_)
        fail();
    return result;
}

int Pennic::Modify() {
    const int result = notify(&TrayBackend::modify);
    if (result == 0 && errorMessage_)
        fail();
    return result;
}

// Reports failure whatever ErrorMessage says, and gives up the event loop lock only when the icon
// was really removed.
int Pennic::Destroy() {
    const int result = backend_->remove(record_) ? 1 : 0;
    if (result == 0)
        fail();
    else
        shownLock_.reset();
    return result;
}

void Pennic::fail() {
    prompts_->critical(this, FailureText, Title);
}

void Pennic::ShowAbout() {
    // The box lives on the stack, so runModal has to block until it is closed.
    PennicAbout about([this](const QUrl& url) { prompts_->openUrl(url); }, this);
    prompts_->runModal(about);
}

bool Pennic::AreaAvailable() const {
    return backend_->available();
}

void Pennic::setTrayMenu(QMenu* menu) {
    backend_->setMenu(menu);
}

void Pennic::onNotification(int message) {
    lastMessage_ = message;
    // A handler may destroy the control, e.g. an exit chosen from a pop-up menu.
    const QPointer<Pennic> alive(this);
    // A handler may run a nested event loop, such as a pop-up menu. A click arriving meanwhile
    // skips the named signals and gives MouseMsg only.
    if (!busy_) {
        busy_ = true;
        // The flag is a member, so it may be cleared only if the control survived the handler.
        const auto clear = qScopeGuard([&] {
            if (alive)
                busy_ = false;
        });
        switch (message) {
        case WM_LBUTTONDOWN:
            emit LeftClick();
            break;
        case WM_LBUTTONDBLCLK:
            emit LeftDblClick();
            break;
        case WM_RBUTTONDOWN:
            emit RightClick();
            break;
        case WM_RBUTTONDBLCLK:
            emit RightDblClick();
            break;
        default:
            break;
        }
    }
    if (alive)
        emit MouseMsg(message);
}

// A missing "Icon" replaces the built-in picture with a null one, and a missing "ErrorMessage"
// turns reporting on, although a new control starts with it off.
void Pennic::ReadProperties(const QVariantMap& bag) {
    iconLabel_->setToolTip(
        bag.value(QStringLiteral("TextToolTip"), StoredToolTipDefault).toString());
    applyPicture(iconFromVariant(bag.value(QStringLiteral("Icon"))));
    errorMessage_ = bag.value(QStringLiteral("ErrorMessage"), true).toBool();
}

void Pennic::WriteProperties(QVariantMap& bag) const {
    // Removing the key matters when the host reuses a map: an old value would otherwise come back
    // at the next read.
    const auto put = [&bag](const QString& key, const QVariant& value, bool isDefault) {
        if (isDefault)
            bag.remove(key);
        else
            bag.insert(key, value);
    };
    put(QStringLiteral("TextToolTip"), TextToolTip(), TextToolTip() == StoredToolTipDefault);
    put(QStringLiteral("Icon"), QVariant::fromValue(picture_), picture_.isNull());
    // The default is true, so the value is its own default test and only false is stored.
    put(QStringLiteral("ErrorMessage"), errorMessage_, errorMessage_);
}

QVariant Pennic::invoke(int dispid, const QVariantList& args) {
    if (args.size() > 1)
        return {};
    // One argument means a property is being set; a method given one is not called and yields an
    // invalid QVariant.
    const bool put = args.size() == 1;
    switch (dispid) {
    case pennic_dispid::Create:
        return put ? QVariant() : QVariant(Create());
    case pennic_dispid::Modify:
        return put ? QVariant() : QVariant(Modify());
    case pennic_dispid::Destroy:
        return put ? QVariant() : QVariant(Destroy());
    case pennic_dispid::ShowAbout:
        if (!put)
            ShowAbout();
        return {};
    case pennic_dispid::TextToolTip:
        if (!put)
            return TextToolTip();
        setTextToolTip(args.constFirst().toString());
        return {};
    case pennic_dispid::Icon:
        if (!put)
            return QVariant::fromValue(Icon());
        // An argument of an unsuitable type clears the picture, as it converts to a null icon.
        setIcon(iconFromVariant(args.constFirst()));
        return {};
    case pennic_dispid::ErrorMessage:
        if (!put)
            return ErrorMessage();
        setErrorMessage(args.constFirst().toBool());
        return {};
    default:
        return {};
    }
}

QMetaMethod Pennic::eventSignal(int dispid) {
    for (const PennicEvent& event : PennicEvents) {
        if (event.dispid != dispid)
            continue;
        const QByteArray name(event.name);
        // The meta-object looks signals up by full signature: id 3 gives "MouseMsg(int)", id 1
        // "LeftClick()".
        const QByteArray signature = name + (name == "MouseMsg" ? "(int)" : "()");
        const int index = staticMetaObject.indexOfSignal(signature.constData());
        return index < 0 ? QMetaMethod() : staticMetaObject.method(index);
    }
    return {};
}

QIcon Pennic::defaultIcon() {
    // A window with its taskbar and a lit notification area.
    QPixmap pixmap(IconSide, IconSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x1f, 0x3a, 0x60), 1.5));
    painter.setBrush(QColor(0x4a, 0x7f, 0xc1));
    painter.drawRoundedRect(QRectF(2.5, 3.5, 27, 25), 4, 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1f, 0x3a, 0x60));
    painter.drawRect(QRectF(3.5, 21, 25, 6.5));
    painter.setBrush(QColor(0xff, 0xd0, 0x40));
    painter.drawEllipse(QRectF(21.5, 22, 4.5, 4.5));
    // Painting must end before the pixmap is copied into the icon.
    painter.end();
    return QIcon(pixmap);
}

} // namespace korvel
