// Follows the player with the drawing ahead of pictures: whenever another full screen comes on top, the large pictures
// of the screens that the player can reach from it are drawn next, on a thread of low priority, and kept, so that
// their first opening finds them ready. A screen names its pictures in its layout (`LayoutPictures.h`).
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Run.h"
#include "base/Signal.h"

namespace zorvy {

class PicturesAhead : public Service<PicturesAhead> {
public:
    PicturesAhead();

    /// What is drawn ahead while the screen of that layout is on top: the pictures of the other layouts of its folder,
    /// whose screens it opens, then those of every other layout.
    std::vector<std::vector<std::string>> orderFor(std::string_view layout);
    /// Off, only the common art is drawn ahead, as the start asks: for measuring what following the player gains.
    void setFollowing(bool following) { following_ = following; }

private:
    void followSoon();
    void follow();
    const std::vector<std::pair<std::string, std::vector<std::string>>>& layouts();

    Subscription pushed_;
    Subscription popped_;
    bool following_ = true;
    std::string followed_;
    bool followPending_ = false;
    std::vector<std::pair<std::string, std::vector<std::string>>> layouts_;
    /// How many layouts name each picture.
    std::unordered_map<std::string, int> showings_;
    bool layoutsRead_ = false;
};

}  // namespace zorvy
