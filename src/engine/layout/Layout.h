#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "base/Run.h"
#include "engine/timeline/Timeline.h"
#include "engine/widgets/Panel.h"

namespace zorvy {

class LayoutKit;
struct LayoutDocument;

/// The nodes of a layout, sized and placed, and the timeline that its root keeps.
struct Layout {
    Ref<Panel> root;
    Ref<Timeline> timeline;
};

/// Builds node trees from the files of res/layouts (docs/content.md, "Layouts"), and parses each file only once.
class Layouts : public Service<Layouts> {
public:
    Layouts();
    ~Layouts();

    /// `name` is the file's path in res/layouts without ".xml", such as "common/Level2View".
    Result<Layout> load(std::string_view name);
    bool exists(std::string_view name) const;
    /// All that `load` can build, which leaves out the files that only hold definitions.
    std::vector<std::string> names() const;

    /// Every text of a layout passes through it.
    std::function<std::string(const std::string&)> translate;

private:
    const LayoutKit& getKit();
    std::shared_ptr<const LayoutDocument> getDocument(const std::string& name, int depth);

    std::unique_ptr<LayoutKit> kit_;
    std::map<std::string, std::shared_ptr<const LayoutDocument>> documents_;
};

/// A missing or malformed layout is a programming error, and gives an empty panel.
Layout loadLayout(std::string_view name);

/// Lets the layout that holds the node flow again now, where it would otherwise do so at the end of the frame.
void reflow(Node& node);

}  // namespace zorvy
