#pragma once
// The maker's home page: one made-up absolute address, which the About window opens and the web
// pages' maker link row names.

#include <QString>

namespace maker {

inline QString webSiteAddress()
{
    return QStringLiteral("https://crosswordzantor.example/");
}

} // namespace maker
