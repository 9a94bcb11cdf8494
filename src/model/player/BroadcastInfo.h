// Turns the ids and codes in a broadcast's parameters into the words that fill its sentence.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/TextPiece.h"
#include "model/player/MessageParams.h"

namespace pb {
class DseBroadcast;
}

namespace zorvy::BroadcastInfo {

/// One text for each place of the row's `content`.
struct Params : MessageParams {
    bool isGlobal = false;
    /// The colour of the sentence's own words on the global bar.
    std::optional<std::string> colorDef{};
};

Params parserNorParams(int id, std::vector<std::string> params);
Params parserNorParams(const pb::DseBroadcast& broadcast);

/// Whether the id belongs to the camp war on one server, or to the one across servers.
bool isCampwar(int id);
bool isAdvCampwar(int id);
/// The rules of those ids, which `parserNorParams` applies.
void parserNorCampwarParams(int id, MessageParams& params);
void parserAdvCampwarParams(int id, MessageParams& params);

/// The tabs of the camp war's record.
enum class CampWarBCType { Attack = 1, Defence = 2, Other = 3 };
/// Nothing for a broadcast that the record does not keep.
std::optional<CampWarBCType> campWarTabOf(int id);
/// The broadcast as a line of that record.
TextPieces getCampwarRec(const pb::DseBroadcast& broadcast);

/// "[3区]".
std::string zoneTag(const std::string& zone);

}  // namespace zorvy::BroadcastInfo
