; The selection moves in a menu.
; loudness -31
$DRY
i "Strike"  0  0.035  -2  1250 $WOOD  ; detent
i "Chime"   0  0.07   -8  86 0.6
