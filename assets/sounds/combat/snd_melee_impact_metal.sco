; A melee weapon hits a barrel or a vent.
; loudness -20
$CORRIDOR
i "Thump"   0  0.12  -3  190 70 2.5       ; weight
i "Strike"  0  0.65  -2  452 $PIPE        ; the tool ringing
i "Strike"  0  0.4   -3  203 $DRUM        ; sheet steel
i "Noise"   0  0.03  -4  4200 2600 1.5 0  ; bite
