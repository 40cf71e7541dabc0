# Links, titles and service ids. Set one with `cmake -B build -DTAMRIN_<NAME>=...`.
# The game reads them as config::<NAME> from "data/config.h".

set(tamrin_settings "")
macro(tamrin_setting name default meaning)
  set(TAMRIN_${name} "${default}" CACHE STRING "${meaning}")
  string(APPEND tamrin_settings
    "/// ${meaning}\ninline constexpr const char* ${name} = R\"setting(${TAMRIN_${name}})setting\";\n")
endmacro()

tamrin_setting(STORE_PAGE "https://example.org/store/tamrin" "This game's store page")
tamrin_setting(SIBLING_PAGE "https://example.org/store/tamrin-2" "The edition on the house banner")
tamrin_setting(TRUCK_GAME_PAGE "https://example.org/store/kestrel-130" "The maker's truck game")
tamrin_setting(ADVERT_FREE_PAGE "https://example.org/store/tamrin-pro" "The advert-free edition")
tamrin_setting(DEVELOPER_PAGE "https://example.org/store/developer" "The maker's page")
tamrin_setting(PRIVACY_PAGE "https://example.org/privacy" "The privacy policy")
tamrin_setting(SHARE_ENDPOINT "https://example.org/share.php" "The social network's share page")
tamrin_setting(SHARE_IMAGE "https://example.org/tamrin.png" "The picture of a shared link")
tamrin_setting(TITLE_ENGLISH "Tamrin: Car Simulator" "The title of a shared link")
tamrin_setting(TITLE_RUSSIAN "Тамрин: симулятор вождения" "The same in Russian")
tamrin_setting(VIDEO_GAME_ID "0000000" "The video network's game id, or empty for no videos")
tamrin_setting(ADVERT_APP_ID "example.org/app" "The ad-unit network's id, or empty for no adverts")
tamrin_setting(PLAY_INTERSTITIAL_UNIT "example.org/play-interstitial" "An advert unit")
tamrin_setting(PLAY_REWARDED_UNIT "example.org/play-rewarded" "An advert unit")
tamrin_setting(MENU_INTERSTITIAL_UNIT "example.org/menu-interstitial" "An advert unit")
tamrin_setting(MENU_REWARDED_UNIT "example.org/menu-rewarded" "An advert unit")
tamrin_setting(SAMPLE_INTERSTITIAL_UNIT "example.org/sample-interstitial" "A unit for trying adverts")
tamrin_setting(SAMPLE_REWARDED_UNIT "example.org/sample-rewarded" "A unit for trying adverts")
tamrin_setting(ADVERT_TEST_DEVICE "example-device" "The device id sent when trying adverts")
tamrin_setting(GAMES_ID_PREFIX "org.example.tamrin." "Put before the name of an achievement or leaderboard to make its id")
tamrin_setting(RADIO_STATIONS
  "Highway Radio=https://radio.example.org/highway.mp3|Night Drive=https://radio.example.org/night.mp3|Retro Wave=https://radio.example.org/retro.mp3"
  "Internet radio as Name=address, with bars between the stations")

file(CONFIGURE OUTPUT generated/data/config.h @ONLY CONTENT
"#pragma once
// Generated from cmake/settings.cmake.
namespace tamrin::config {
@tamrin_settings@}
")
