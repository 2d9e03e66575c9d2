; A box or loot box is hit by a bullet, a bug or an explosion.
; loudness -23
$NEAR
i "Strike"   0  0.16  0   215 $WOOD       ; side
i "Thump"    0  0.08  -5  180 95 1.5      ; hollow
i "Crackle"  0  0.13  -9  2100 900 100 0  ; splinters
