#pragma once

#include "core/data_handler.h"
#include "core/mb_singleton.h"

namespace wick::game {

class DataManager : public MBSingleton<DataManager> {
public:
    static constexpr char kTypeName[] = "DataManager";

    DataHandler dataHandler_Obj = DataHandler::Packed();

    // A side's flag, name and colour. An unknown side gets a blank row, so that a screen can always draw.
    static CountryInfo Country(eTeam team);

private:
    void OnCreate() override;
};

}  // namespace wick::game
