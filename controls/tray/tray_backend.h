// The notification area as the control sees it: add, change and remove one icon,
// and hand the icon's mouse notifications back as message numbers.
#pragma once

#include "notify_record.h"
#include "pennic_export.h"

#include <functional>

class QMenu;

namespace korvel {

class PENNIC_EXPORT TrayBackend {
public:
    using Sink = std::function<void(int message)>;

    virtual ~TrayBackend();

    // Each returns false when the notification area refused the request: no
    // notification area, an icon added twice, a change or removal without an
    // icon, or a record without an icon picture.
    virtual bool add(const NotifyRecord& record) = 0;
    virtual bool modify(const NotifyRecord& record) = 0;
    virtual bool remove(const NotifyRecord& record) = 0;

    // Whether an icon could be added now.
    virtual bool available() const { return true; }
    // The menu for areas that draw the icon's menu themselves (StatusNotifierItem
    // hosts): they show it on a right click and report no right button then.
    // Areas that report the clicks never show it. Null: none.
    virtual void setMenu(QMenu* menu) { (void)menu; }

    // The control installs its handler here; notifications go to it one by one.
    void setSink(Sink sink) { sink_ = std::move(sink); }

protected:
    void deliver(int message) const {
        // A copy: the handler may destroy the control and this backend with it.
        const Sink sink = sink_;
        if (sink)
            sink(message);
    }

private:
    Sink sink_;
};

} // namespace korvel
