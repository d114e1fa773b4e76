/*
 * Describes landscapes as data: a number selects a scene, and the result is a Theme holding
 * layers, an optional water line and a few flags. The scene and its light are looked up
 * separately, GroupTheme with GroupSlotTime and MonthTheme with MonthTime, so a caller has to
 * combine the two. Group scenes meet all five slot times, while each month has one fixed time.
 * Nothing is stored between calls, and a number outside the accepted range throws
 * std::out_of_range. L and Make exist to keep the scene tables short.
 */
#include "tools/assets/themes.h"

#include <stdexcept>

namespace pelorine::assets {
namespace {

// Builds one Layer from positional values, so a call that sets propColour must also spell out
// prop, count and size. Calls that leave the colour out pass on the all-zero default; the scenes
// do so for houses, boats, windmills, the lighthouse, the pagoda, cypresses and coral. The return
// fills Layer by position, so its order has to follow the order of Layer's fields.
Layer L(Ridge ridge, float baseline, float amplitude, float frequency, Color colour, Prop prop = Prop::None,
        int count = 0, float size = 0.05F, Color propColour = {0, 0, 0, 0}) {
  return {ridge, baseline, amplitude, frequency, colour, prop, count, size, propColour};
}

// Sets only the layers and the water, leaving the other members at Theme's own defaults. Scenes
// without water pass neither water argument and get a water line of 0, though the water colour is
// still filled in. The layers come in by value and are moved into the theme, which saves a second
// copy of the vector.
Theme Make(std::vector<Layer> layers, float water = 0.0F, Color waterColour = Hex(0x4a90b8)) {
  Theme t;
  t.layers = std::move(layers);
  t.waterLine = water;
  t.water = waterColour;
  return t;
}

}  // namespace

// The slot alone decides the light, so slot 4 is Sunset for every group. WinterDay and Overcast
// are not reachable from here; only MonthTime returns them.
TimeOfDay GroupSlotTime(int slot) {
  switch (slot) {
    case 1:
      return TimeOfDay::Dawn;
    case 2:
      return TimeOfDay::Day;
    case 3:
      return TimeOfDay::Afternoon;
    case 4:
      return TimeOfDay::Sunset;
    case 5:
      return TimeOfDay::Night;
    default:
      throw std::out_of_range("picture slots run 1 to 5");
  }
}

// Returns the same scene for all five slots, so its colours and flags must suit every time from
// Dawn to Night. In each scene the baselines grow from one layer to the next, for example 0.6,
// 0.68, 0.78 and 0.9 in group 1; keep that order when adding a layer. Flags are set after Make
// because assigning its result replaces the whole Theme, and anything set earlier would be lost.
Theme GroupTheme(int group) {
  Theme t;
  switch (group) {
    case 1:  // meadow hills
      t = Make({L(Ridge::Hills, 0.6F, 0.08F, 1.5F, Hex(0x8fbf8a)),
                L(Ridge::Hills, 0.68F, 0.07F, 2.0F, Hex(0x79b070)),
                L(Ridge::Hills, 0.78F, 0.06F, 1.4F, Hex(0x67a35c), Prop::RoundTrees, 4, 0.07F),
                L(Ridge::Hills, 0.9F, 0.05F, 1.2F, Hex(0x5a9650), Prop::Flowers, 9, 0.05F)});
      t.birds = true;
      break;
    case 2:  // mountain lake
      // The water line of 0.64 falls between the second peaks at 0.6 and the first pine hills at
      // 0.78. Scenes with water keep the line at or beyond the first baseline and short of the
      // last one.
      t = Make({L(Ridge::Peaks, 0.52F, 0.2F, 1.2F, Hex(0x8aa0bc)),
                L(Ridge::Peaks, 0.6F, 0.14F, 1.8F, Hex(0x6f8aa6)),
                L(Ridge::Hills, 0.78F, 0.04F, 2.0F, Hex(0x4f7f5c), Prop::Pines, 14, 0.06F),
                L(Ridge::Hills, 0.93F, 0.03F, 1.5F, Hex(0x3f6e4a), Prop::Pines, 6, 0.1F)},
               0.64F, Hex(0x3f7fa8));
      // Each scene that sets this flag has at least one Peaks layer.
      t.snowCaps = true;
      break;
    case 3:  // sea cliffs and a lighthouse
      // The flat layer and the water line share the value 0.6, so change them together.
      t = Make({L(Ridge::Flat, 0.6F, 0.01F, 1.0F, Hex(0x6fa8cf)),
                L(Ridge::Mesa, 0.8F, 0.12F, 0.9F, Hex(0x9a8f7a), Prop::Lighthouse, 1, 0.14F),
                L(Ridge::Hills, 0.92F, 0.04F, 1.6F, Hex(0x7f9e64), Prop::Flowers, 6, 0.05F)},
               0.6F, Hex(0x3a86b0));
      t.birds = true;
      break;
    case 4:  // desert dunes
      t = Make({L(Ridge::Dunes, 0.62F, 0.06F, 1.3F, Hex(0xe6c08f)),
                L(Ridge::Dunes, 0.72F, 0.08F, 1.0F, Hex(0xdcae76)),
                L(Ridge::Dunes, 0.86F, 0.1F, 0.8F, Hex(0xcf9a60), Prop::Palms, 1, 0.12F, Hex(0x5d7a48))});
      // Scenes that do not assign clouds keep the count Theme starts with.
      t.clouds = 1;
      break;
    case 5:  // pine forest
      // Depth comes from the props: from layer to layer the pines get fewer, 30, 22, 12 and 5,
      // while their size grows from 0.04 to 0.16.
      t = Make({L(Ridge::Hills, 0.55F, 0.08F, 1.5F, Hex(0x7f9fa0), Prop::Pines, 30, 0.04F),
                L(Ridge::Hills, 0.66F, 0.07F, 2.0F, Hex(0x5f8a78), Prop::Pines, 22, 0.06F),
                L(Ridge::Hills, 0.8F, 0.05F, 1.6F, Hex(0x4a7562), Prop::Pines, 12, 0.1F),
                L(Ridge::Hills, 0.95F, 0.03F, 1.2F, Hex(0x3c6150), Prop::Pines, 5, 0.16F)});
      t.mist = true;
      break;
    case 6:  // city skyline by the river
      // The water line at 0.67 comes just after the second skyline's baseline of 0.66; moving one
      // calls for moving the other.
      t = Make({L(Ridge::Skyline, 0.6F, 0.16F, 1.3F, Hex(0x9aa6c0)),
                L(Ridge::Skyline, 0.66F, 0.12F, 1.8F, Hex(0x7b87a6)),
                L(Ridge::Flat, 0.92F, 0.01F, 1.0F, Hex(0x55607a), Prop::RoundTrees, 6, 0.07F)},
               0.67F, Hex(0x40638a));
      break;
    case 7:  // snowy peaks
      // The pines on these pale hills get their own dark colours, as they do on the snowy layers
      // of group 14 and of months 1, 2 and 12.
      t = Make({L(Ridge::Peaks, 0.5F, 0.22F, 1.0F, Hex(0xc4d2e4)),
                L(Ridge::Peaks, 0.62F, 0.16F, 1.6F, Hex(0x9fb2c8)),
                L(Ridge::Hills, 0.78F, 0.05F, 2.0F, Hex(0xc6d4e2), Prop::Pines, 12, 0.06F, Hex(0x3d5f5a)),
                L(Ridge::Hills, 0.93F, 0.03F, 1.4F, Hex(0xf2f6fa), Prop::Pines, 5, 0.1F, Hex(0x355650))});
      t.snowCaps = true;
      break;
    case 8:  // tropical island
      // As in group 3, the first baseline and the water line match, here at 0.63.
      t = Make({L(Ridge::Karst, 0.63F, 0.1F, 0.6F, Hex(0x6fae7c)),
                L(Ridge::Hills, 0.88F, 0.04F, 1.0F, Hex(0xf0dcae), Prop::Palms, 3, 0.16F, Hex(0x3f8a56))},
               0.63F, Hex(0x2fb0c0));
      break;
    case 9:  // lavender fields
      t = Make({L(Ridge::Hills, 0.6F, 0.05F, 1.4F, Hex(0x9bb08e), Prop::Cypress, 6, 0.05F),
                L(Ridge::Hills, 0.68F, 0.04F, 1.8F, Hex(0xa491c8), Prop::Houses, 1, 0.05F),
                L(Ridge::Hills, 0.78F, 0.04F, 1.2F, Hex(0x9580c0), Prop::Flowers, 14, 0.04F, Hex(0xc3a6ec)),
                L(Ridge::Hills, 0.9F, 0.03F, 1.0F, Hex(0x8670b5), Prop::Flowers, 10, 0.07F, Hex(0xd2b8f4))});
      break;
    case 10:  // canyon mesas
      t = Make({L(Ridge::Mesa, 0.58F, 0.12F, 1.6F, Hex(0xd7a486)),
                L(Ridge::Mesa, 0.68F, 0.14F, 1.2F, Hex(0xc98b68)),
                L(Ridge::Mesa, 0.82F, 0.12F, 1.0F, Hex(0xb5734f)),
                L(Ridge::Hills, 0.95F, 0.03F, 1.5F, Hex(0xa86a48), Prop::Bushes, 6, 0.05F, Hex(0x7c8a58))});
      t.clouds = 2;
      break;
    case 11:  // terraced hills
      // The terraces come from even steps: the four middle baselines lie 0.06 apart, and the
      // frequency rises by 0.1 per layer from 1.5 to 2.0, so no two layers share the same wave.
      t = Make({L(Ridge::Hills, 0.56F, 0.08F, 1.5F, Hex(0x8db5a0)),
                L(Ridge::Hills, 0.64F, 0.05F, 1.6F, Hex(0x9cc585)),
                L(Ridge::Hills, 0.7F, 0.05F, 1.7F, Hex(0x8dbb76)),
                L(Ridge::Hills, 0.76F, 0.05F, 1.8F, Hex(0x7fb16a)),
                L(Ridge::Hills, 0.82F, 0.05F, 1.9F, Hex(0x72a65e), Prop::Pagodas, 1, 0.08F),
                L(Ridge::Hills, 0.9F, 0.04F, 2.0F, Hex(0x659a54))});
      t.mist = true;
      break;
    case 12:  // harbour with sailboats
      t = Make({L(Ridge::Hills, 0.58F, 0.07F, 1.6F, Hex(0x8aa7b4), Prop::Houses, 7, 0.025F),
                L(Ridge::Flat, 0.8F, 0.01F, 1.0F, Hex(0x3f78a0), Prop::Boats, 4, 0.1F),
                L(Ridge::Hills, 0.95F, 0.02F, 1.0F, Hex(0xcfb58f))},
               0.62F, Hex(0x3c7ea8));
      t.birds = true;
      break;
    case 13:  // autumn woods
      t = Make(
          {L(Ridge::Hills, 0.58F, 0.07F, 1.5F, Hex(0xc9a070), Prop::RoundTrees, 14, 0.04F, Hex(0xd08a4a)),
           L(Ridge::Hills, 0.7F, 0.06F, 1.8F, Hex(0xb88a56), Prop::RoundTrees, 9, 0.07F, Hex(0xd9733e)),
           L(Ridge::Hills, 0.85F, 0.05F, 1.3F, Hex(0x9c7346), Prop::RoundTrees, 4, 0.12F, Hex(0xc4562f)),
           L(Ridge::Hills, 0.95F, 0.02F, 1.0F, Hex(0x8a6a40))});
      break;
    case 14:  // tundra under the northern lights
      // The water line at 0.7 separates the peaks at 0.62 from the snowy ground at 0.8.
      t = Make({L(Ridge::Peaks, 0.62F, 0.1F, 1.4F, Hex(0x9fb0c8)),
                L(Ridge::Hills, 0.8F, 0.03F, 1.5F, Hex(0xd8e2ee), Prop::Pines, 9, 0.06F, Hex(0x2f4a4e)),
                L(Ridge::Hills, 0.94F, 0.02F, 1.2F, Hex(0xe8eef5), Prop::Pines, 3, 0.11F, Hex(0x2a4246))},
               0.7F, Hex(0x3a5f80));
      t.snowCaps = true;
      t.aurora = true;
      // An explicit zero, since leaving the line out would keep Theme's default count.
      t.clouds = 0;
      break;
    case 15:  // hill village
      t = Make({L(Ridge::Hills, 0.58F, 0.08F, 1.2F, Hex(0x97b39a)),
                L(Ridge::Hills, 0.72F, 0.06F, 1.5F, Hex(0x86aa7e), Prop::Houses, 6, 0.06F),
                L(Ridge::Hills, 0.84F, 0.04F, 1.8F, Hex(0x75a06a), Prop::RoundTrees, 5, 0.09F),
                L(Ridge::Hills, 0.95F, 0.02F, 1.0F, Hex(0x689357), Prop::Flowers, 8, 0.05F)});
      break;
    case 16:  // misty karst peaks
      // This is the largest water line of all the scenes: 0.8 puts it after all three karst layers
      // and before the flat one with the boat at 0.9.
      t = Make(
          {L(Ridge::Karst, 0.5F, 0.2F, 1.2F, Hex(0x9cb5b8)), L(Ridge::Karst, 0.6F, 0.2F, 1.5F, Hex(0x7b9ea0)),
           L(Ridge::Karst, 0.72F, 0.18F, 1.1F, Hex(0x5e8a84)),
           L(Ridge::Flat, 0.9F, 0.01F, 1.0F, Hex(0x4d7a6c), Prop::Boats, 1, 0.08F)},
          0.8F, Hex(0x4e8a8a));
      t.mist = true;
      t.clouds = 1;
      break;
    case 17:  // coral reef
      t = Make({L(Ridge::Hills, 0.7F, 0.06F, 1.5F, Hex(0x3f8f98)),
                L(Ridge::Hills, 0.82F, 0.05F, 1.8F, Hex(0x5aa5a0), Prop::Coral, 6, 0.07F),
                L(Ridge::Dunes, 0.95F, 0.04F, 1.2F, Hex(0xd9c89a), Prop::Coral, 4, 0.12F)});
      // The only scene with this flag; it passes no water line, so that stays at 0.
      t.underwater = true;
      break;
    case 18:  // savanna
      t = Make({L(Ridge::Hills, 0.62F, 0.04F, 1.0F, Hex(0xc7b07a)),
                L(Ridge::Flat, 0.74F, 0.02F, 1.0F, Hex(0xd6b56e), Prop::Acacias, 3, 0.1F, Hex(0x5a4a38)),
                L(Ridge::Hills, 0.92F, 0.03F, 1.4F, Hex(0xc49c58), Prop::Bushes, 5, 0.04F, Hex(0x8a7a48))});
      t.birds = true;
      break;
    case 19:  // windmill plains
      t = Make({L(Ridge::Hills, 0.62F, 0.03F, 1.2F, Hex(0x9fbf8c)),
                L(Ridge::Flat, 0.72F, 0.02F, 1.0F, Hex(0x8fb87a), Prop::Windmills, 3, 0.13F),
                L(Ridge::Hills, 0.84F, 0.03F, 1.5F, Hex(0xe3c46a), Prop::Flowers, 10, 0.05F, Hex(0xf0d060)),
                L(Ridge::Hills, 0.95F, 0.02F, 1.0F, Hex(0x7fae68), Prop::Flowers, 8, 0.07F, Hex(0xf07a8a))});
      break;
    case 20:  // starry lake with a cabin
      t = Make({L(Ridge::Peaks, 0.58F, 0.12F, 1.3F, Hex(0x7d8db8)),
                L(Ridge::Hills, 0.7F, 0.03F, 1.8F, Hex(0x4f6e78), Prop::Pines, 16, 0.04F),
                L(Ridge::Hills, 0.92F, 0.03F, 1.2F, Hex(0x3f5e5c), Prop::Houses, 1, 0.07F)},
               0.72F, Hex(0x385f8a));
      t.clouds = 2;
      break;
    default:
      // Throwing keeps a bad number from returning the still empty theme. The bound matches
      // kGroupCount in the header, so a new group needs both a case here and a higher count.
      throw std::out_of_range("groups run 1 to 20");
  }
  return t;
}

// The light belongs to the scene MonthTheme returns for the same number, so edit the two as a
// pair: month 8 is a sea at sunset and gets Sunset, and months 1 and 12 are night scenes and get
// Night.
TimeOfDay MonthTime(int month) {
  switch (month) {
    case 1:
      return TimeOfDay::Night;
    case 2:
      return TimeOfDay::WinterDay;
    case 3:
      return TimeOfDay::Overcast;
    case 4:
      return TimeOfDay::Dawn;
    case 5:
    case 6:
      return TimeOfDay::Day;
    case 7:
      return TimeOfDay::Afternoon;
    case 8:
      return TimeOfDay::Sunset;
    case 9:
      return TimeOfDay::Afternoon;
    case 10:
      return TimeOfDay::Sunset;
    case 11:
      return TimeOfDay::Overcast;
    case 12:
      return TimeOfDay::Night;
    default:
      throw std::out_of_range("months run 1 to 12");
  }
}

// Works like GroupTheme, with baselines growing layer by layer and flags set after Make. Because
// each month is seen at one time only, its colours can be tuned to that light.
Theme MonthTheme(int month) {
  Theme t;
  // Shared by months 1, 2 and 12. It stands before the switch because later case labels may not
  // jump past an initialised variable in the same scope.
  const Color snow = Hex(0xf1f5fa);
  switch (month) {
    case 1:  // snowy forest at night
      t = Make({L(Ridge::Hills, 0.6F, 0.07F, 1.5F, Hex(0xc9d6e6), Prop::Pines, 20, 0.05F, Hex(0x3b5866)),
                L(Ridge::Hills, 0.78F, 0.05F, 1.8F, snow, Prop::Pines, 8, 0.1F, Hex(0x2f4c58)),
                L(Ridge::Hills, 0.94F, 0.02F, 1.2F, snow)});
      t.snowfall = true;
      break;
    case 2:  // frozen lake
      t = Make({L(Ridge::Peaks, 0.58F, 0.12F, 1.4F, Hex(0xdfe8f2)),
                L(Ridge::Hills, 0.9F, 0.03F, 1.5F, snow, Prop::Pines, 6, 0.09F, Hex(0x476a74))},
               0.64F, Hex(0xa9c9e0));
      t.snowCaps = true;
      t.snowfall = true;
      break;
    case 3:  // early green hills under soft clouds
      t = Make({L(Ridge::Hills, 0.6F, 0.08F, 1.3F, Hex(0x9ab89a)),
                L(Ridge::Hills, 0.74F, 0.06F, 1.7F, Hex(0x87ad80), Prop::Bushes, 6, 0.04F),
                L(Ridge::Hills, 0.9F, 0.04F, 1.2F, Hex(0x76a06c), Prop::Flowers, 8, 0.04F, Hex(0xf6f0a0))});
      // The highest cloud count set in any scene, to go with the Overcast light of month 3. Month
      // 11 has the same light but relies on mist instead.
      t.clouds = 5;
      break;
    case 4:  // blossom orchard
      t = Make({L(Ridge::Hills, 0.62F, 0.06F, 1.4F, Hex(0xa8c4a0)),
                L(Ridge::Hills, 0.76F, 0.05F, 1.6F, Hex(0x94b886), Prop::RoundTrees, 6, 0.08F, Hex(0xf2b6cc)),
                L(Ridge::Hills, 0.92F, 0.03F, 1.2F, Hex(0x84ab74), Prop::Flowers, 10, 0.05F, Hex(0xfad0de))});
      break;
    case 5:  // flower meadow
      t = Make({L(Ridge::Hills, 0.62F, 0.07F, 1.5F, Hex(0x8dc08a)),
                L(Ridge::Hills, 0.76F, 0.05F, 1.8F, Hex(0x7cb474), Prop::Flowers, 14, 0.04F),
                L(Ridge::Hills, 0.9F, 0.04F, 1.3F, Hex(0x6aa862), Prop::Flowers, 12, 0.07F)});
      t.birds = true;
      break;
    case 6:  // beach
      // The flat layer's baseline equals the water line, 0.62, so they move together.
      t = Make({L(Ridge::Flat, 0.62F, 0.01F, 1.0F, Hex(0x58b6d0), Prop::Boats, 1, 0.05F),
                L(Ridge::Dunes, 0.86F, 0.05F, 0.8F, Hex(0xf2ddb0), Prop::Palms, 2, 0.2F, Hex(0x3f8a56))},
               0.62F, Hex(0x2fa8c8));
      break;
    case 7:  // sunflower fields
      t = Make({L(Ridge::Hills, 0.62F, 0.05F, 1.2F, Hex(0x9cbf7e), Prop::RoundTrees, 3, 0.04F),
                L(Ridge::Hills, 0.74F, 0.04F, 1.6F, Hex(0x8ab56a), Prop::Flowers, 16, 0.05F, Hex(0xf6c83a)),
                L(Ridge::Hills, 0.9F, 0.03F, 1.2F, Hex(0x6f9e50), Prop::Flowers, 12, 0.09F, Hex(0xf8d04a))});
      break;
    case 8:  // sea at sunset
      t = Make({L(Ridge::Karst, 0.63F, 0.06F, 0.8F, Hex(0x7a6a8a)),
                L(Ridge::Flat, 0.8F, 0.01F, 1.0F, Hex(0x3f6a8a), Prop::Boats, 2, 0.08F),
                L(Ridge::Dunes, 0.95F, 0.03F, 0.8F, Hex(0xe0c090))},
               0.64F, Hex(0x4a6a9a));
      t.birds = true;
      break;
    case 9:  // golden wheat and a windmill
      t = Make({L(Ridge::Hills, 0.62F, 0.04F, 1.4F, Hex(0xb8c08a)),
                L(Ridge::Hills, 0.74F, 0.04F, 1.3F, Hex(0xe0be6e), Prop::Windmills, 1, 0.16F),
                L(Ridge::Hills, 0.9F, 0.03F, 1.6F, Hex(0xd6ac54), Prop::Flowers, 10, 0.05F, Hex(0xf4d27a))});
      break;
    case 10:  // autumn forest
      t = Make({L(Ridge::Hills, 0.6F, 0.07F, 1.5F, Hex(0xc8945e), Prop::RoundTrees, 12, 0.05F, Hex(0xe08a3a)),
                L(Ridge::Hills, 0.76F, 0.05F, 1.7F, Hex(0xb07848), Prop::RoundTrees, 6, 0.1F, Hex(0xd0602a)),
                L(Ridge::Hills, 0.93F, 0.02F, 1.2F, Hex(0x94643e), Prop::Flowers, 8, 0.05F, Hex(0xe8a040))});
      break;
    case 11:  // misty hills
      t = Make({L(Ridge::Hills, 0.56F, 0.08F, 1.3F, Hex(0xa4a8a8)),
                L(Ridge::Hills, 0.66F, 0.08F, 1.6F, Hex(0x8f9490)),
                L(Ridge::Hills, 0.78F, 0.06F, 1.9F, Hex(0x7c806e), Prop::Pines, 8, 0.06F),
                L(Ridge::Hills, 0.92F, 0.03F, 1.2F, Hex(0x6c6a58))});
      t.mist = true;
      break;
    case 12:  // snowy village at night
      t = Make({L(Ridge::Hills, 0.62F, 0.06F, 1.4F, Hex(0xc4d0e2), Prop::Pines, 14, 0.05F, Hex(0x3a5464)),
                L(Ridge::Hills, 0.78F, 0.04F, 1.5F, snow, Prop::Houses, 4, 0.08F),
                L(Ridge::Hills, 0.93F, 0.02F, 1.1F, snow, Prop::Pines, 3, 0.12F, Hex(0x2f4a56))});
      t.snowfall = true;
      break;
    default:
      throw std::out_of_range("months run 1 to 12");
  }
  return t;
}

}  // namespace pelorine::assets
