// Small services without state: error reports, rays, templates, matrices, and the texts of times and numbers.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Layers.h"
#include "foundation/QIVAnalytics.h"

#include <exception>
#include <optional>
#include <span>
#include <string>

namespace vx {

class Object;
struct RayHit;

namespace QIVUtils {

/// Logs the exception as an error, and sends a full report to analytics. It may be null.
void LogException(const std::exception* exception, std::string_view message, QIVAnalytics::LogLevel level,
                  std::optional<std::string_view> extraInfo = {});
inline void LogException(const std::exception& exception, std::string_view message, QIVAnalytics::LogLevel level,
                         std::optional<std::string_view> extraInfo = {}) {
    LogException(&exception, message, level, extraInfo);
}
/// One line for the exception, and one for each that is nested in it.
std::string GetFullExceptionText(const std::exception* exception);
void LogErrorToAnalytics(std::string_view message);
/// A trace line, seen only in a verbose log.
void Log(std::string_view message);
/// Logs the message in pieces of at most maxLength characters.
void LogSplited(std::string_view message, int maxLength = 100);

/// Stores the nearest hit and returns its ray's index; without one, -1 and a distance of -1.
int RaycastMulti(std::span<const Ray> rays, RayHit& nearest, std::span<const float> maxDistances,
                 LayerMask layers = Layers::All);
bool RaycastMulti(std::span<const Ray> rays, RayHit& nearest, float maxDistance, LayerMask layers = Layers::All);
/// Casts each ray into its own hit; true if any hit.
bool RaycastMulti(std::span<const Ray> rays, std::span<RayHit> hits, float maxDistance, LayerMask layers = Layers::All);

/// An instance of the template, named after the last part of its path; null when there is none.
Object* LoadItem(std::string_view resourceName, Vec3 position = Vec3{0}, Vec3 eulerRotation = Vec3{0});
/// A copy as a new root; null for a null source.
Object* DuplicateItem(const Object* source, Vec3 position, Vec3 eulerRotation);
void DeleteItem(Object* item);
void SetLayerRecursively(Object* object, int layer);

Vec3 GetPosition(const Mat4& matrix);
/// Of a matrix without scale.
Quat GetRotation(const Mat4& matrix);
/// A mirrored matrix gives a negative x.
Vec3 GetScale(const Mat4& matrix);
void FromMatrix4x4(Object& object, const Mat4& matrix);

std::string FloatToTime(float seconds);                 ///< "1:15.4"
std::string FloatToTime_Hour(float seconds);            ///< "1:01:15.4"
std::string FloatToTime_Day(float seconds);             ///< "1D 01:01:15.4"
std::string IntSecondsToTime(int seconds);              ///< "1:15"
std::string LongSecondsToTime_Hour(int64_t seconds);    ///< "1:01:15"
std::string LongSecondsToTime_Day(int64_t seconds);     ///< "1d 01:01:15", or as _Hour below a day.
std::string LongSecondsToTime_DayFull(int64_t seconds); ///< "1D 01H : 01M : 15S", or as _Hour below a day.

/// Keeps number characters, points and commas.
std::string GetNumerics(std::string_view text);
/// Drops number characters.
std::string GetNonNumerics(std::string_view text);
/// 283 gives "2.8.3".
std::string GetVersionString(int version);

/// Whole seconds from the start of 2015 to now, in UTC.
int64_t GetTimeSeconds();
/// The local time as the number yyyyMMddHHmmss.
int64_t GetDateWithSeconds();
/// The local time as the number yyyyMMddHH.
int GetDate();

} // namespace QIVUtils
} // namespace vx
