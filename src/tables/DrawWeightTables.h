// The weights with which the server draws commanders and ships. The client only carries them.
#pragma once

#include <vector>

#include "tables/Table.h"

namespace zorvy {

/// A row's weight in each pool; 0 keeps it out. The digit is the grade of the draw, the words the way of paying.
template <class Row>
struct DrawWeights : Table<Row> {
    COLUMN(int, id, refersTo(Row::kDrawnFrom));
    COLUMN(int, itemRnd1);
    COLUMN(int, firstfreeRnd2);
    COLUMN(int, firstRnd2);
    COLUMN(int, freeRnd2);
    COLUMN(int, creditRnd2);
    COLUMN(int, firstfreeRnd3);
    COLUMN(int, firstRnd3);
    COLUMN(int, freeRnd3);
    COLUMN(int, creditRnd3One);
    COLUMN(int, creditRnd3Ten);
    COLUMN(int, creditRnd3Purple);
    COLUMN(int, creditRnd3Orange);
    COLUMN(int, itemRnd4);
};

struct CaptainRecruitRndDataTemplate : DrawWeights<CaptainRecruitRndDataTemplate> {
    static constexpr char kDrawnFrom[] = "CaptainDataTemplate";
};

struct EngineerRndDataTemplate : DrawWeights<EngineerRndDataTemplate> {
    static constexpr char kDrawnFrom[] = "TankDataTemplate";
};

/// Eight further pools of the agents' paid ten-draws.
struct EngineerSpecialDataTemplate : Table<EngineerSpecialDataTemplate> {
    COLUMN(int, id, refersTo("TankDataTemplate"));
    COLUMN_SERIES(int, creditRndTen, 8);
};

}  // namespace zorvy
