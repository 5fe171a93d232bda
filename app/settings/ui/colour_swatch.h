// A rounded rectangle filled with one colour of the record (0x00BBGGRR).
#pragma once

#include <QWidget>
#include <cstdint>

namespace korvel {

class ColourSwatch : public QWidget {
    Q_OBJECT
public:
    explicit ColourSwatch(QWidget* parent = nullptr);

    // The value is kept as given, so what was loaded is saved back unchanged.
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t bgr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::uint32_t color_ = 0;
};

} // namespace korvel
