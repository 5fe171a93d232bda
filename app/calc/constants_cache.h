// constants.calc read once and again only when the file has changed, for a caller
// that evaluates many expressions in a row (korvel-eval on a stream of lines).
// What it hands out is what ConstantsFile::readAll would read at that moment.
#pragma once

#include "calc/constants_file.h"
#include "services/failure.h"

#include <QString>
#include <ctime>
#include <optional>
#include <sys/types.h>
#include <vector>

namespace korvel {

class ConstantsCache {
public:
    explicit ConstantsCache(QString folder);

    // The constants as the file holds them now (a missing file is created, as
    // every read does). Throws the Failure a read gives; a failure is not kept.
    // With `lookAtFile` false the constants last read come back without a look at
    // the file, for a caller that knows nothing can have changed that it must see
    // (no new input since the last look); a failed or missing read is read anew.
    const std::vector<Constant>& constants(bool lookAtFile = true);
    // How many times the file has been read; for tests.
    int reads() const { return reads_; }

private:
    struct Stamp {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
        timespec changed{};
        bool operator==(const Stamp& other) const;
    };
    static std::optional<Stamp> stampOf(const QString& path);

    ConstantsFile file_;
    std::vector<Constant> constants_;
    std::optional<Stamp> stamp_; // of the file as last read, when it can be trusted
    bool read_ = false;          // constants_ holds what the last read gave
    int reads_ = 0;
};

} // namespace korvel
