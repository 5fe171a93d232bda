#include "calc/constants_cache.h"

#include <QFile>

#include <sys/stat.h>

namespace korvel {

namespace {

// File times come from a clock that lags by up to a timer tick, so a change in
// the same tick as a read can leave every field of the stamp as it was. A stamp
// this close to the read is not trusted: the file is read again next time.
constexpr long long RacyNanoseconds = 100'000'000;

long long nanoseconds(const timespec& t) {
    return static_cast<long long>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

} // namespace

bool ConstantsCache::Stamp::operator==(const Stamp& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           nanoseconds(modified) == nanoseconds(other.modified) &&
           nanoseconds(changed) == nanoseconds(other.changed);
}

ConstantsCache::ConstantsCache(QString folder) : file_(std::move(folder)) {}

std::optional<ConstantsCache::Stamp> ConstantsCache::stampOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    Stamp s;
    s.device = info.st_dev;
    s.inode = info.st_ino;
    s.size = info.st_size;
    s.modified = info.st_mtim;
    s.changed = info.st_ctim;
    return s;
}

const std::vector<Constant>& ConstantsCache::constants(bool lookAtFile) {
    if (read_ && !lookAtFile)
        return constants_;
    const std::optional<Stamp> now = stampOf(file_.path());
    if (stamp_ && now && *stamp_ == *now)
        return constants_;
    timespec started{};
    ::clock_gettime(CLOCK_REALTIME, &started);
    stamp_.reset();
    read_ = false;
    constants_.clear();
    ++reads_;
    constants_ = file_.readAll(); // throws; nothing is kept then
    read_ = true;
    // The stamp taken after the read describes what was read only if the file did
    // not change meanwhile: the same stamp before and after says so. A missing file
    // has just been created by the read, so its stamp is the one after.
    const std::optional<Stamp> after = stampOf(file_.path());
    if (after && (!now || *now == *after) &&
        nanoseconds(started) - nanoseconds(after->changed) > RacyNanoseconds)
        stamp_ = after;
    return constants_;
}

} // namespace korvel
