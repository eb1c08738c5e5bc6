#include "maker/app/Captions.h"

#include "maker/app/App.h"

#include <QCoreApplication>

namespace maker {

namespace {

constexpr CaptionConstant kCaptions[] = {
#define X(name, englishDefault) {"App." #name, englishDefault},
    ZANTOR_APP_CAPTIONS(X)
#undef X
};

} // namespace

std::span<const CaptionConstant> captionConstants()
{
    return kCaptions;
}

QString localizedCaption(const char *key, const char *englishDefault)
{
    // Translations are installed as QTranslators under the context "App", keyed by the full
    // constant name; without one, translate() hands the key back and the default applies.
    const QString text = QCoreApplication::translate("App", key);
    if (text == QLatin1String(key))
        return QString::fromLatin1(englishDefault);
    return text;
}

#define X(name, englishDefault)                                                                   \
    QString App::name()                                                                            \
    {                                                                                              \
        return localizedCaption("App." #name, englishDefault);                                     \
    }
ZANTOR_APP_CAPTIONS(X)
#undef X

} // namespace maker
