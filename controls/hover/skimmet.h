// Skimmet: an invisible area that watches the pointer. On every tick of its
// timer it tests whether the pointer is inside its screen rectangle, raising
// MouseOver on entering and MouseOut on leaving, and one ...Mousedown event per
// button held down, wherever the pointer is.
//
// A host lays instances over the areas that should react (they take no mouse
// input, so what lies beneath still gets its clicks) and connects the signals.
//
// Where the desktop tells a program the pointer's position only over its own
// windows (Wayland), the last position known stays inside after the pointer
// has gone to another program's window; so once the control's window has
// reported the pointer leaving, the pointer counts as outside until it comes
// back.
#pragma once

#include "pointer_source.h"
#include "skimwatch_export.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <array>
#include <memory>

class QTimer;

namespace korvel {

struct SkimmetEvent {
    const char* name; // the signal of the same name
    int dispid;
};

inline constexpr int SkimmetTestimerDispid = 0x68030000;
inline constexpr std::array<SkimmetEvent, 5> SkimmetEvents{{
    {"MouseOver", 1},
    {"MouseOut", 2},
    {"RightMousedown", 3},
    {"LeftMousedown", 4},
    {"MiddleMousedown", 5},
}};

class SKIMWATCH_EXPORT Skimmet : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Testimer READ Testimer WRITE setTestimer)

public:
    static constexpr int InitialInterval = 10; // ms, until Testimer is set
    static constexpr int TestimerDefault = 100;
    static inline const QString Description = QStringLiteral("Генератор нескольких событий");

    // Reads the real pointer.
    explicit Skimmet(QWidget* parent = nullptr);
    Skimmet(std::unique_ptr<PointerSource> pointer, QWidget* parent = nullptr);
    ~Skimmet() override;

    int Testimer() const { return testimer_; }
    // 10 or less is ignored, as is anything beyond a byte; otherwise the value
    // becomes the polling interval in milliseconds at once.
    void setTestimer(int ms);

    // The host's stored properties: key "Testimer". Reading sets the property
    // but not the polling interval.
    void ReadProperties(const QVariantMap& bag);
    void WriteProperties(QVariantMap& bag) const;

    // The rectangle the pointer is tested against, in screen coordinates.
    QRect windowRect() const;
    bool isOver() const { return over_; }
    int pollInterval() const;

public slots:
    // One timer tick; tests call it directly.
    void poll();

signals:
    void MouseOver();
    void MouseOut();
    void RightMousedown();
    void LeftMousedown();
    void MiddleMousedown();
    // A property was set: the host should store its properties again.
    void propertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchWindow();

    std::unique_ptr<PointerSource> pointer_;
    QTimer* timer1_ = nullptr;
    quint8 testimer_ = TestimerDefault;
    bool inside_ = false;
    bool over_ = false;
    // The top-level window whose Enter and Leave tell where the pointer is.
    QPointer<QWidget> watched_;
    bool pointerLeftWindow_ = false;
};

} // namespace korvel
