// A recording notification area and prompts for the tray-icon control. The area
// answers like the desktop's: one icon per (window, id), adding twice, changing
// or removing a missing icon and an icon without a picture all fail.
#pragma once

#include "pennic_prompts.h"
#include "tray_backend.h"

#include <QDialog>
#include <QIcon>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace korvel::testing {

struct ShownIcon {
    QIcon icon;
    QString tip;
};

struct FakeNotificationArea {
    bool available = true;
    std::map<std::pair<const QWidget*, quint32>, ShownIcon> icons;
    int calls = 0;

    const ShownIcon* only() const { return icons.size() == 1 ? &icons.begin()->second : nullptr; }
};

class FakeTrayBackend : public TrayBackend {
public:
    explicit FakeTrayBackend(FakeNotificationArea& area) : area_(area) {}

    bool add(const NotifyRecord& record) override {
        ++area_.calls;
        if (!area_.available || record.icon.isNull() || area_.icons.count(key(record)))
            return false;
        area_.icons[key(record)] = {record.icon, record.tip};
        return true;
    }
    bool modify(const NotifyRecord& record) override {
        ++area_.calls;
        auto it = area_.icons.find(key(record));
        if (it == area_.icons.end() || record.icon.isNull())
            return false;
        it->second = {record.icon, record.tip};
        return true;
    }
    bool remove(const NotifyRecord& record) override {
        ++area_.calls;
        return area_.icons.erase(key(record)) > 0;
    }
    bool available() const override { return area_.available; }

    // The user acting on the icon: one mouse message number.
    void send(int message) { deliver(message); }

private:
    static std::pair<const QWidget*, quint32> key(const NotifyRecord& r) {
        return {r.window, r.id};
    }
    FakeNotificationArea& area_;
};

struct ShownCritical {
    QString text;
    QString caption;
};

// What the control showed; outlives the control that reports into it.
struct PromptLog {
    std::vector<ShownCritical> boxes;
    std::vector<QUrl> opened;
    int modalRuns = 0;
    // Runs "while the dialog is open".
    std::function<void(QDialog&)> onModal;
};

class RecordingPrompts : public PennicPrompts {
public:
    explicit RecordingPrompts(PromptLog& log) : log_(log) {}
    void critical(QWidget*, const QString& text, const QString& caption) override {
        log_.boxes.push_back({text, caption});
    }
    void runModal(QDialog& dialog) override {
        ++log_.modalRuns;
        if (log_.onModal)
            log_.onModal(dialog);
    }
    void openUrl(const QUrl& url) override { log_.opened.push_back(url); }

private:
    PromptLog& log_;
};

} // namespace korvel::testing
