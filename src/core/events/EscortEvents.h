#pragma once

// Events about the escort.

namespace zorvy::event {

struct ID_DseEscortRef {};
struct ID_DseEscortBegin {};
struct EscortViewDouble {};
struct ID_DseEscortGetList {};
struct Battle_Escort_Battlelog_Notice {};
struct EscortView_Help {};

}  // namespace zorvy::event
