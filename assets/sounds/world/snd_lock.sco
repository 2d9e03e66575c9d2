; A locked locker, crate or shop box rattles.
; loudness -25
$NEAR
i "Rattle"  0      0.3   -2  390 $PLATE 13 11 0.11 -4  ; lid against its hasp
i "Rattle"  0.025  0.3   -9  1650 $PIPE 13 11 0.07 -5  ; padlock
i "Thump"   0      0.07  -7  170 90 1.5                ; tug
