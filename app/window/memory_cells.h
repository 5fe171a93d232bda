// The nine memory cells. A cell's text lives in its menu caption
// ("№3 - 2+3"); this model holds those captions and keeps the cells filled
// from 1 up without gaps.
#pragma once

#include "settings/settings_record.h"

#include <QString>
#include <array>

namespace korvel {

class MemoryCells {
public:
    static constexpr int Count = 9;

    MemoryCells();

    // Cells are numbered 1 to 9.
    QString caption(int cell) const { return captions_[index(cell)]; }
    QString text(int cell) const { return caption(cell).mid(5); } // from the sixth character
    bool filled(int cell) const { return cell >= 1 && cell <= filledCount_; }
    int filledCount() const { return filledCount_; }
    bool full() const { return filledCount_ == Count; }

    // Fills the next cell; returns its number. Only when not full.
    int store(const QString& text);
    // Empties a filled cell: the later cells move up one place.
    void remove(int cell);

    // The bookkeeping fields of the Settings record.
    void writeTo(SettingsRecord& record) const;

    static QString filledCaption(int cell, const QString& text);
    static QString emptyCaption(int cell);

private:
    static std::size_t index(int cell) { return static_cast<std::size_t>(cell - 1); }

    std::array<QString, Count> captions_;
    int filledCount_ = 0;
};

} // namespace korvel
