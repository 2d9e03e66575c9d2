; A melee weapon hits a box; also a laser wearing something down.
; loudness -21
$NEAR
i "Thump"    0      0.15  0    180 60 3                 ; weight
i "Strike"   0      0.18  -1   164 $WOOD                ; side
i "Rattle"   0.005  0.05  -7   720 $WOOD 60 60 0.05 -4  ; cracking
i "Crackle"  0.02   0.2   -12  2400 700 60 0            ; splinters
