/*
 * Keeps the cell texts inside numbered captions, with the filled cells always first. filledCount_
 * alone decides which cells are filled, so storing and removing must change it together with the
 * captions.
 */
#include "window/memory_cells.h"

namespace korvel {

MemoryCells::MemoryCells() {
    for (int cell = 1; cell <= Count; ++cell)
        captions_[index(cell)] = emptyCaption(cell);
}

QString MemoryCells::filledCaption(int cell, const QString& text) {
    // The text is added after arg() has run, so a "%1" typed by the user stays as it is.
    return QStringLiteral("№%1 - ").arg(cell) + text;
}

QString MemoryCells::emptyCaption(int cell) {
    return QStringLiteral("№%1 - None").arg(cell);
}

int MemoryCells::store(const QString& text) {
    if (full())
        return 0;
    ++filledCount_;
    captions_[index(filledCount_)] = filledCaption(filledCount_, text);
    return filledCount_;
}

void MemoryCells::remove(int cell) {
    if (!filled(cell))
        return;
    // Captions are rebuilt, not copied, because each holds its own number. Going upwards reads
    // cell k + 1 before it is overwritten: removing 1 of 3 moves 2 to 1 and 3 to 2, then empties
    // 3.
    for (int k = cell; k < filledCount_; ++k)
        captions_[index(k)] = filledCaption(k, text(k + 1));
    captions_[index(filledCount_)] = emptyCaption(filledCount_);
    --filledCount_;
}

void MemoryCells::writeTo(SettingsRecord& record) const {
    record.FilledCount = static_cast<std::uint8_t>(filledCount_);
    for (int cell = 1; cell <= Count; ++cell)
        record.FilledFlags[index(cell)] = toFlag(filled(cell));
}

} // namespace korvel
