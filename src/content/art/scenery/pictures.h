// The sheet of pictures: doors, windows, signs, posters and cut-outs such as railings.
#pragma once

#include "content/art/kit/mesh_builder.h"
#include "platform/render/material.h"

namespace tamrin::scenery {

/// A family of pictures; where there are several, an index picks one.
enum class Picture {
    Poster,
    Banner,     // by `GantryBanner`
    NameBoard,  // by `Name`
    Sponsor,
    RoadSign,  // by `RoadSignFace`
    CarvedWindow,
    PlainWindow,
    ArchedWindow,
    WoodenDoor,
    SteelDoor,
    GlassDoor,
    RollerGate,
    BarnGate,
    Clock,
    FirstAid,
    LogEnds,
    CrateSide,
    Pump,
    Chevron,
    Lattice,
    Pickets,
    Railings,
    FairyLights,
    LampGlass,
    BookCover,
    Count
};

/// What a name board says.
enum class Name {
    Groceries,
    Bread,
    Chemist,
    CarParts,
    Hardware,
    Flowers,
    PostOffice,
    Barber,
    Supermarket,
    Newspapers,
    Cafe,
    Hospital,
    Bank,
    Police,
    TownHall,
    School,
    Club,
    Works,
    Warehouse,
    Petrol,
    Repairs,
    Depot,
    Sawmill,
    TrafficPolice,
    BoilerHouse,
    Weather,
    Canteen,
    Judges,
    Count
};
constexpr int kShopTrades = 8;  // the first names are the trades of small shops

/// Where a picture lies on the sheet. The index wraps round.
UvRect pictureRect(Picture picture, int index = 0);

MaterialPtr pictureMaterial();
MaterialPtr charredPictureMaterial();

}  // namespace tamrin::scenery
