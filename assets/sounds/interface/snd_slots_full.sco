; There is no room: slots, sockets or armour are full.
; loudness -26
$PANEL
i "Strike"  0     0.07  -5  310 $WOOD  ; bumping against the lid
i "Chime"   0     0.14  -3  62 2.5
i "Strike"  0.13  0.07  -6  290 $WOOD
i "Chime"   0.13  0.24  -3  61 2.5
