; A small switch: the music box, the slot machine, a turret's repair.
; loudness -25
$NEAR
i "Strike"   0      0.03  -8   1700 $SHELL     ; spring
i "Strike"   0.045  0.09  0    720 $PLATE      ; contact
i "Thump"    0.045  0.05  -6   240 130 1.5     ; case
i "Crackle"  0.05   0.08  -16  4400 900 200 0  ; arc
