#pragma once

#include <vector>

#include "base/Run.h"
#include "engine/scene/Node.h"

namespace zorvy {

/// Lays rain, snow or a thunderstorm over the battle scene.
class WeatherSystem : public Service<WeatherSystem> {
public:
    enum Weather : int { NONE = 0, SUNDOWN = 1, RAIN = 2, SNOW = 3, STORMRAIN = 4 };

    /// Shows one of the ids, drawn at random; for a replay, the one that was shown last.
    void randomWeather(Node& container, const std::vector<int>& ids, bool replay);
    void clear();
    /// Outlives `clear`.
    int current() const { return current_; }

private:
    void showLayer(std::string_view layout);
    void addLightning();

    Weak<Node> shown_;
    int current_ = NONE;
};

}  // namespace zorvy
