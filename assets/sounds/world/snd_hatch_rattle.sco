; Something rattles a closed enemy hatch from behind.
; loudness -27
$CORRIDOR
i "Rattle"   0     0.36  -1   182 $DRUM 11 14 0.2 -5    ; cover
i "Rattle"   0.02  0.36  -10  790 $PLATE 22 19 0.06 -6  ; bolts
i "Crackle"  0.1   0.4   -13  2300 260 120 0.3          ; claws
