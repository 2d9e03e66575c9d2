; The spike thrower dies.
; loudness -20
$CORRIDOR
i "Thump"    0     0.14  -5   170 60 2                        ; body
i "Voice"    0     0.75  0    240 200 52 $EH $OO 0.9 0.65 17  ; croak
i "Bubbles"  0.2   0.5   -9   180 600 12                      ; ichor
i "Scatter"  0.15  0.65  -10  1700 3400 $WOOD 14 0.05         ; quills falling
