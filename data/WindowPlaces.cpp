/*
 * Keeps window geometry as base64 text in an ini store, one section per window; Find decodes what
 * Keep encoded.
 */
#include "data/WindowPlaces.h"

#include <exception>

namespace {
const std::string Key = "Geometry";
}

WindowPlaces::WindowPlaces(const QString& path) : Store(path) {}

QString WindowPlaces::WindowPlacesPath(const QString& dataDir)
{
    QString dir = dataDir;
    // An empty folder stays empty, giving a path relative to the working directory.
    if (!dir.isEmpty() && !dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir + QStringLiteral("Windows.dat");
}

std::optional<QByteArray> WindowPlaces::Find(const std::string& window) const
{
    const std::string text = Store.ReadString(window, Key, std::string());
    if (text.empty())
        return std::nullopt;
    // Strict decoding: one damaged character gives no geometry instead of altered bytes.
    const auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(text),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

bool WindowPlaces::Keep(const std::string& window, const QByteArray& geometry)
{
    const std::string text = geometry.toBase64().toStdString();
    // Unchanged geometry counts as saved without a write.
    if (Store.ReadString(window, Key, std::string()) == text)
        return true;
    try {
        Store.WriteString(window, Key, text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
