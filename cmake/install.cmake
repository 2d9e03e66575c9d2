# The game looks for its assets in ../share/games/vorn-kelmara-2 from its own folder, so the tree works under any
# prefix. Not in share/vorn-kelmara-2: under ~/.local that is where the save is kept, and a player who deletes the
# game's folder to remove it would delete the save with it.
set(game vorn-kelmara-2)

install(TARGETS ${game} RUNTIME DESTINATION bin)
install(DIRECTORY ${VK_BAKED_DIR}/ DESTINATION share/games/${game})
install(FILES ${VK_BAKED_DIR}/font/LICENCE.txt DESTINATION share/doc/${game} RENAME font-licence.txt)
install(FILES packaging/${game}.desktop DESTINATION share/applications)
install(FILES assets/art/window/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME ${game}.svg)
