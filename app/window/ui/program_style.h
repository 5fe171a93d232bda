// The desktop's style with two pictures drawn here instead: the menu bar's
// overflow arrow and the frame of a captioned frame. Qt reads both from
// picture files, and reading any picture first loads every image plug-in:
// several libraries on every start for two small pictures.
#pragma once

#include <QProxyStyle>

namespace korvel {

class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle();
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

} // namespace korvel
