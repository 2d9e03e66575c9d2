; A locker or medical cabinet opens.
; loudness -24
$CORRIDOR
i "Strike"  0     0.08  -3   860 $PLATE                ; latch
i "Servo"   0.05  0.33  -10  310 520 1700              ; hinge
i "Strike"  0.36  0.45  -3   188 $DRUM                 ; thin door swinging wide
i "Rattle"  0.38  0.14  -14  620 $PLATE 30 30 0.06 -8
