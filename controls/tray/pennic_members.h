// The control's published members and events with their dispatch identifiers,
// the numbers a host binds to.
#pragma once

#include <array>

namespace korvel {

enum class MemberKind { Property, PropertyByRef, Method };

struct PennicMember {
    const char* name;
    int dispid;
    MemberKind kind;
    const char* help;
};

struct PennicEvent {
    const char* name; // the signal of the same name
    int dispid;
};

namespace pennic_dispid {
inline constexpr int ErrorMessage = 0x68030000;
inline constexpr int Icon = 0x68030001;
inline constexpr int TextToolTip = 0x68030002;
inline constexpr int Create = 0x6003000C;
inline constexpr int Modify = 0x6003000D;
inline constexpr int Destroy = 0x6003000E;
inline constexpr int ShowAbout = -552; // the standard About-box id
} // namespace pennic_dispid

inline constexpr std::array<PennicMember, 7> PennicMembers{{
    {"TextToolTip", pennic_dispid::TextToolTip, MemberKind::Property, ""},
    {"Create", pennic_dispid::Create, MemberKind::Method,
     "Forces a complete create of a Pennicor."},
    {"Modify", pennic_dispid::Modify, MemberKind::Method,
     "Forces a complete modify of a Pennicor."},
    {"Destroy", pennic_dispid::Destroy, MemberKind::Method,
     "Forces a complete destroy of a Pennicor."},
    {"ShowAbout", pennic_dispid::ShowAbout, MemberKind::Method, ""},
    {"Icon", pennic_dispid::Icon, MemberKind::PropertyByRef, ""},
    {"ErrorMessage", pennic_dispid::ErrorMessage, MemberKind::Property, ""},
}};

inline constexpr std::array<PennicEvent, 5> PennicEvents{{
    {"LeftClick", 1},
    {"RightClick", 2},
    {"MouseMsg", 3},
    {"LeftDblClick", 4},
    {"RightDblClick", 5},
}};

} // namespace korvel
