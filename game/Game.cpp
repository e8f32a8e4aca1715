// Placeholder translation unit so the game library has a source until the game lands.
namespace game_placeholder {}
